#pragma once
// Reading a record that the player's own machine wrote (the save, the settings). Unlike a
// configuration asset, one bad member must never cost the whole record: a member of the wrong
// type, or an enumeration value the game does not know, keeps the record's default; a number out
// of range becomes the nearest bound. Each replacement is noted once, by the member's path
// ("/PlayerData/Money"), so the caller can warn naming the file and the field.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class LenientReader {
 public:
  // `path` is where the record sits in its document ("" when it is the whole document).
  explicit LenientReader(std::vector<std::string>& warnings, std::string path = {})
      : _warnings(warnings), _path(std::move(path)) {}

  // Each reads object[key] into `field` when the member is present; a missing member keeps the field.
  void Flag(const nlohmann::json& object, const char* key, bool& field);
  void Text(const nlohmann::json& object, const char* key, std::string& field);
  void Fraction(const nlohmann::json& object, const char* key, float& field, float min, float max);

  template <class Int>
  void Whole(const nlohmann::json& object, const char* key, Int& field, Int min, Int max) {
    const nlohmann::json* value = Member(object, key);
    if (!value) return;
    const std::optional<int64_t> read = ReadWhole(*value, key, static_cast<int64_t>(field), min, max);
    if (read) field = static_cast<Int>(*read);
  }

  // An enumeration stored as its number; only the values in `known` are accepted.
  template <class Enum, class Known>
  void Choice(const nlohmann::json& object, const char* key, Enum& field, const Known& known) {
    const nlohmann::json* value = Member(object, key);
    if (!value) return;
    if (const std::optional<Enum> read = ChoiceOf(*value, known)) {
      field = *read;
    } else {
      Replaced(key, *value, "is not one of the known values", std::to_string(static_cast<int64_t>(field)));
    }
  }

  // A nested record: `read` gets the member when it is an object; anything else keeps the default.
  void Record(const nlohmann::json& object, const char* key, const std::function<void(const nlohmann::json&)>& read);

  // A list: `read` turns one element into an entry, or nothing to drop it (unknown, a duplicate,
  // beyond `limit`). Drops that `read` did not explain itself are noted once for the whole list;
  // anything but an array keeps the default.
  template <class T>
  void List(const nlohmann::json& object, const char* key, std::vector<T>& field, std::size_t limit,
            const std::function<std::optional<T>(const nlohmann::json& element, const std::vector<T>& sofar)>& read) {
    const nlohmann::json* value = Member(object, key);
    if (!value) return;
    if (!value->is_array()) {
      Replaced(key, *value, "is not a list", "the default");
      return;
    }
    std::vector<T> entries;
    std::size_t dropped = 0;
    std::size_t index = 0;
    Nested(key, [&] {
      for (const nlohmann::json& element : *value) {
        std::optional<T> entry;
        const std::size_t explained = _warnings.size();
        if (entries.size() < limit) {
          const std::string indexKey = std::to_string(index);
          Nested(indexKey.c_str(), [&] { entry = read(element, entries); });
        }
        ++index;
        if (entry) {
          entries.push_back(std::move(*entry));
        } else if (_warnings.size() == explained) {
          ++dropped;
        }
      }
    });
    if (dropped > 0) {
      Note(key, std::to_string(dropped) + " of " + std::to_string(value->size()) +
                    " entries dropped (unknown, repeated or beyond the " + std::to_string(limit) + " the game keeps)");
    }
    field = std::move(entries);
  }

  // The value as one of `known`, or nothing: for list elements, which are dropped rather than replaced.
  template <class Known>
  static auto ChoiceOf(const nlohmann::json& value, const Known& known)
      -> std::optional<std::decay_t<decltype(*std::begin(known))>> {
    if (!value.is_number_integer()) return std::nullopt;
    for (const auto candidate : known) {
      const auto number = static_cast<int64_t>(candidate);
      const bool same = value.is_number_unsigned() ? number >= 0 && value.get<uint64_t>() == static_cast<uint64_t>(number)
                                                   : value.get<int64_t>() == number;
      if (same) return candidate;
    }
    return std::nullopt;
  }

  // A warning about the member `key` of the object being read, or about that object itself.
  void Note(const char* key, const std::string& what);
  void NoteHere(const std::string& what);
  // A value as a warning shows it: short, whatever the file held.
  static std::string Shown(const nlohmann::json& value);

 private:
  const nlohmann::json* Member(const nlohmann::json& object, const char* key) const;
  std::optional<int64_t> ReadWhole(const nlohmann::json& value, const char* key, int64_t fallback, int64_t min, int64_t max);
  void Nested(const char* key, const std::function<void()>& read);
  void Replaced(const char* key, const nlohmann::json& value, const std::string& problem, const std::string& used);

  std::vector<std::string>& _warnings;
  std::string _path;  // of the object being read, "" at the top
};

}  // namespace engine
