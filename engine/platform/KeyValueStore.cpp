#include "engine/platform/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

void KeyValueStore::Open(std::filesystem::path file) {
  _file = std::move(file);
  _values = nlohmann::json::object();
  _dirty = false;
  const auto text = ReadWholeFile(_file);
  if (!text) return;
  std::string problem;
  try {
    auto document = nlohmann::json::parse(*text);
    if (document.is_object()) {
      _values = std::move(document);
      return;
    }
    problem = "the document is not a JSON object";
  } catch (const std::exception& error) {
    problem = error.what();
  }
  const auto kept = SetAsideDamagedFile(_file);
  Log::Error(_file.string() + ": damaged key-value store (" + problem + "); starting empty, the damaged file is kept as " +
             kept.string());
}

bool KeyValueStore::HasKey(const std::string& key) const { return _values.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) { _dirty |= _values.erase(key) > 0; }

void KeyValueStore::DeleteAll() {
  _dirty |= !_values.empty();
  _values = nlohmann::json::object();
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = _values.find(key);
  return it != _values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = _values.find(key);
  return it != _values.end() && it->is_number_float() ? it->get<float>() : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  return it != _values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
  _values[key] = value;
  _dirty = true;
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
  // Stored as a double so that the file keeps it a float even for whole values.
  _values[key] = static_cast<double>(value);
  _dirty = true;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  _dirty = true;
}

void KeyValueStore::Save() {
  if (!_dirty || _file.empty()) return;
  std::string error;
  if (WriteFileAtomically(_file, _values.dump(2) + "\n", &error)) {
    _dirty = false;
  } else {
    Log::Error("key-value store not saved: " + error);
  }
}

KeyValueStore& Prefs::Store() {
  static KeyValueStore store;
  return store;
}

}  // namespace engine
