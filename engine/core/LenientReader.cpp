/*
 * Reads single members of a JSON record into fields that already hold their defaults. Each reader
 * looks its key up through Member, returns quietly when it is absent, and otherwise stores the
 * value or reports through Replaced, which passes the message to Note. Nested keeps the current
 * path up to date while a callback reads deeper levels, so warnings carry the full path.
 */
#include "engine/core/LenientReader.h"

#include <cmath>

namespace engine {
std::string LenientReader::Shown(const nlohmann::json& value) {
  constexpr std::size_t Longest = 40;
  // The replace handler keeps invalid UTF-8 from making dump throw while a warning is being
  // written.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > Longest) text = text.substr(0, Longest) + "...";
  return text;
}

// A JSON null that is present still returns a pointer, so it is reported as a wrong type rather
// than treated as missing.
const nlohmann::json* LenientReader::Member(const nlohmann::json& object, const char* key) const {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void LenientReader::Flag(const nlohmann::json& object, const char* key, bool& field) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return;
  if (value->is_boolean()) {
    field = value->get<bool>();
  } else {
    Replaced(key, *value, "is not true or false", field ? "true" : "false");
  }
}

void LenientReader::Text(const nlohmann::json& object, const char* key, std::string& field) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return;
  if (value->is_string()) {
    field = value->get<std::string>();
  } else {
    Replaced(key, *value, "is not a text", nlohmann::json(field).dump());
  }
}

void LenientReader::Fraction(const nlohmann::json& object, const char* key, float& field, float min, float max) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return;
  if (!value->is_number()) {
    Replaced(key, *value, "is not a number", std::to_string(field));
    return;
  }
  // Clamped as a double: a float cannot hold 1e39, and converting it would give infinity.
  const double number = value->get<double>();
  // NaN is caught before the clamp, which would let it through because its comparisons are all
  // false.
  if (std::isnan(number)) {
    Replaced(key, *value, "is not a number", std::to_string(field));
    return;
  }
  const double clamped = std::clamp(number, static_cast<double>(min), static_cast<double>(max));
  field = static_cast<float>(clamped);
  if (clamped != number) Replaced(key, *value, "is out of range", std::to_string(field));
}

// Returns the value to store, or nothing when the field should stay as it is; fallback serves only
// the warning text. A bound counts as a value: 150 with a range of 0 to 100 warns and returns 100.
// max must not be negative, since it is compared as unsigned.
std::optional<int64_t> LenientReader::ReadWhole(const nlohmann::json& value, const char* key, int64_t fallback, int64_t min,
                                                int64_t max) {
  const std::string range = "is out of range " + std::to_string(min) + " to " + std::to_string(max);
  // Checked first because an unsigned value above the int64_t range would turn negative in the
  // signed read below.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(max)) {
    Replaced(key, value, range, std::to_string(max));
    return max;
  }
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    const int64_t clamped = std::clamp(number, min, max);
    if (clamped != number) Replaced(key, value, range, std::to_string(clamped));
    return clamped;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // A float with no fractional part is accepted, so 3.0 reads as 3 while 2.5 falls through to
    // the warning.
    if (std::isfinite(number) && number == std::floor(number)) {
      // Compared as doubles first: 1e20 does not fit any integer, and converting it is undefined.
      if (number < static_cast<double>(min)) {
        Replaced(key, value, range, std::to_string(min));
        return min;
      }
      if (number > static_cast<double>(max)) {
        Replaced(key, value, range, std::to_string(max));
        return max;
      }
      return static_cast<int64_t>(number);
    }
  }
  Replaced(key, value, "is not a whole number", std::to_string(fallback));
  return std::nullopt;
}

void LenientReader::Record(const nlohmann::json& object, const char* key,
                           const std::function<void(const nlohmann::json&)>& read) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return;
  if (!value->is_object()) {
    Replaced(key, *value, "is not a record", "the default");
    return;
  }
  Nested(key, [&] { read(*value); });
}

void LenientReader::Nested(const char* key, const std::function<void()>& read) {
  // Remembering the old length lets calls nest: each one trims exactly what it added.
  const std::size_t length = _path.size();
  _path += "/";
  _path += key;
  read();
  _path.resize(length);
}

void LenientReader::Replaced(const char* key, const nlohmann::json& value, const std::string& problem, const std::string& used) {
  Note(key, Shown(value) + " " + problem + "; " + used + " is used");
}

void LenientReader::Note(const char* key, const std::string& what) {
  _warnings.push_back("field " + _path + "/" + key + ": " + what);
}

void LenientReader::NoteHere(const std::string& what) { _warnings.push_back("field " + _path + ": " + what); }

}  // namespace engine
