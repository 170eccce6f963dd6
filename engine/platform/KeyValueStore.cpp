/*
 * Holds integers, floats and texts in one flat JSON object in memory and writes it to a file on
 * request. Open reads the file through Load; the getters go through Value, which checks type and
 * range before anything is converted. Setters and deletions raise _dirty, which Save requires
 * before writing and lowers only after a successful write. When Open finds a file it cannot use,
 * _outOfReach blocks Save until the next Open.
 */
#include "engine/platform/KeyValueStore.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

bool IsInteger(const Json& value) { return value.is_number_integer(); }
bool IsFloat(const Json& value) { return value.is_number_float(); }
bool IsString(const Json& value) { return value.is_string(); }

bool FitsInt(const Json& value) {
  // Unsigned numbers are compared unsigned: 18446744073709551615 read as int64_t would turn into
  // -1 and pass the range check below.
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
  const int64_t number = value.get<int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool FitsFloat(const Json& value) {
  const double number = value.get<double>();
  // A double such as 1e39 is beyond the largest float (about 3.4e38), and converting it would be
  // undefined.
  return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}

bool Always(const Json&) { return true; }

}  // namespace

void KeyValueStore::Open(std::filesystem::path file) {
  _file = std::move(file);
  _values = Json::object();
  _dirty = false;
  _outOfReach = false;
  _warned.clear();
  const FileRead read = ReadRegularFile(_file);
  // No file yet is the normal first start: the store is empty and not dirty, so nothing is written
  // until a value changes.
  if (read.status == FileRead::Status::Missing) return;
  if (read.status != FileRead::Status::Read) {
    _outOfReach = true;
    Log::Error("The key-value store cannot be used: " + read.problem + "; the game will not write over it");
    return;
  }
  const std::string problem = Load(read.text);
  if (problem.empty()) return;
  const auto kept = SetAsideDamagedFile(_file);
  Log::Error(_file.string() + ": damaged key-value store (" + problem + "); starting empty, the damaged file is kept as " +
             kept.string());
}

std::string KeyValueStore::Load(const std::string& text) {
  _values = Json::object();
  // Only plain values are kept, so nesting never reaches past the one object: a deep value is
  // skipped while it is parsed instead of being built, and writing stays flat.
  size_t dropped = 0;
  // The top object starts at depth 0 and its values at depth 1. In {"a": 1, "b": {"c": [2]}} the
  // object of "b" is rejected and counted once; the list inside it comes at depth 2 and is not
  // counted, but goes with its parent.
  const Json::parser_callback_t plainOnly = [&dropped](int depth, Json::parse_event_t event, Json&) {
    const bool nested = depth == 1 && (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start);
    dropped += nested ? 1 : 0;
    return !nested;
  };
  Json document;
  try {
    document = Json::parse(text, plainOnly);
  } catch (const std::exception& error) {
    // _values was emptied at the start, so each failing return leaves an empty store.
    return error.what();
  }
  if (!document.is_object()) return "the document is not a JSON object";
  // The parser leaves a skipped object in place as a "discarded" marker.
  for (auto it = document.begin(); it != document.end();) {
    // erase returns the following element, so the loop must not advance again after it.
    it = it->is_discarded() || it->is_structured() ? document.erase(it) : std::next(it);
  }
  _values = std::move(document);
  if (dropped > 0) {
    // Lets the next Save write the file without the dropped keys even if no value changes.
    _dirty = true;
    Log::Warning(_file.string() + ": " + std::to_string(dropped) +
                 " keys whose values are objects or lists are not the game's and are dropped");
  }
  return {};
}

// Indent -1 keeps everything on one line. Invalid UTF-8 in a text is written as the replacement
// character, where the default handler would throw.
std::string KeyValueStore::Text() const { return _values.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n"; }

bool KeyValueStore::HasKey(const std::string& key) const { return _values.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) { _dirty |= _values.erase(key) > 0; }

void KeyValueStore::DeleteAll() {
  _dirty |= !_values.empty();
  _values = Json::object();
}

// The pointer leads into _values and holds only until the store changes. A missing key or another
// type gives null silently; only a value that does not fit is warned about.
const Json* KeyValueStore::Value(const std::string& key, bool (*ofType)(const Json&), bool (*fits)(const Json&),
                                 const char* typeName) const {
  const auto it = _values.find(key);
  if (it == _values.end() || !ofType(*it)) return nullptr;
  if (fits(*it)) return &*it;
  Warn(key, it->dump() + " does not fit " + typeName + "; the default is used");
  return nullptr;
}

void KeyValueStore::Warn(const std::string& key, const std::string& what) const {
  // The set remembers keys, so each key warns once until Open clears it.
  if (_warned.insert(key).second) Log::Warning(_file.string() + ": key \"" + key + "\": " + what);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  const Json* value = Value(key, IsInteger, FitsInt, "a 32-bit integer");
  return value ? value->get<int>() : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
  // A whole number without a decimal point parses as an integer and therefore reads as the default
  // here; 5.0 reads as a float.
  const Json* value = Value(key, IsFloat, FitsFloat, "a 32-bit float");
  return value ? value->get<float>() : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const Json* value = Value(key, IsString, Always, "a text");
  return value ? value->get<std::string>() : defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
  _values[key] = value;
  _dirty = true;
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
  // Stored as a double so that the file keeps it a float even for whole values; a value that
  // is not a number would be written as null, so it is stored as 0.
  _values[key] = std::isfinite(value) ? static_cast<double>(value) : 0.0;
  _dirty = true;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  _dirty = true;
}

void KeyValueStore::Save() {
  if (!_dirty || _file.empty() || _outOfReach) return;
  std::string error;
  if (WriteFileAtomically(_file, Text(), &error)) {
    _dirty = false;
  } else {
    // _dirty stays set, so the next Save tries again.
    Log::Error("key-value store not saved: " + error);
  }
}

KeyValueStore& Prefs::Store() {
  // Built on first use. Until Open gives it a file, values can be set and read, but Save does
  // nothing.
  static KeyValueStore store;
  return store;
}

}  // namespace engine
