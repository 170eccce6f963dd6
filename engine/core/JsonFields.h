#pragma once
// Reading configuration records field by field: a field missing from the document keeps the
// value the record's constructor gave it; a field of the wrong type, or a number the field's type
// cannot hold (1e20 for an integer, 1e39 for a float), fails with its path.

#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonMath.h"

namespace engine {

// True when the JSON number converts to T without overflow or loss of its whole part.
template <class T>
bool NumberFits(const nlohmann::json& value) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>) {
    const double number = value.get<double>();
    return std::isfinite(number) && std::abs(number) <= static_cast<double>(Limits::max());
  } else if (value.is_number_unsigned()) {
    return value.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
  } else if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    return number >= static_cast<int64_t>(Limits::lowest()) &&
           (number < 0 || static_cast<uint64_t>(number) <= static_cast<uint64_t>(Limits::max()));
  } else {
    const double number = value.get<double>();
    // The bounds as doubles: 2^63 rounds up, so the upper test is strict.
    return std::isfinite(number) && number >= static_cast<double>(Limits::lowest()) &&
           number < static_cast<double>(Limits::max()) + 1.0;
  }
}

template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& field) {
  if (!object.is_object()) {
    throw nlohmann::json::type_error::create(302, "expected an object", &object);
  }
  const auto it = object.find(key);
  if (it == object.end()) return;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (it->is_number() && !NumberFits<T>(*it)) {
      throw nlohmann::json::out_of_range::create(406, "the number " + it->dump() + " is out of range for this field", &*it);
    }
  }
  it->get_to(field);
}

}  // namespace engine
