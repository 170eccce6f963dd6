#pragma once
// Reading the game's configuration enumerations and asset references from JSON. An enumeration
// is written by its name ("Object_3") or its number; anything else fails with the field's path.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

template <class E>
struct EnumName {
  E value;
  const char* name;
};

// The name of `value` in the table, or "" when the table lacks it.
template <class E, std::size_t N>
const char* NameOf(E value, const EnumName<E> (&names)[N]) {
  for (const EnumName<E>& entry : names) {
    if (entry.value == value) return entry.name;
  }
  return "";
}

template <class E, std::size_t N>
void EnumFromJson(const nlohmann::json& json, E& value, const EnumName<E> (&names)[N], const char* typeName) {
  for (const EnumName<E>& entry : names) {
    const bool matches = json.is_string()
                             ? json.get_ref<const std::string&>() == entry.name
                             : json.is_number_integer() && json.get<long long>() == static_cast<long long>(entry.value);
    if (matches) {
      value = entry.value;
      return;
    }
  }
  throw nlohmann::json::type_error::create(302, std::string("not a ") + typeName + ": " + json.dump(), &json);
}

// The member `key` of `object` when present, else `object`: where to point an error about that member.
inline const nlohmann::json& FieldOrSelf(const nlohmann::json& object, const char* key) {
  return object.contains(key) ? object.at(key) : object;
}

// Reads the name of another JSON asset and checks that it exists, so a dangling reference stops
// the start-up with this field's path instead of failing when a level is built.
// An empty name is no reference and passes.
void ReadAssetName(const nlohmann::json& object, const char* key, std::string& name);
void ReadAssetNames(const nlohmann::json& object, const char* key, std::vector<std::string>& names);

}  // namespace game
