#pragma once
// The persistent key-value store: integers, floats and strings by key, kept in one compact JSON
// object in the data directory. Changes live in memory until Save(), which writes the file
// atomically. The file is the player's: a key whose value is not a plain value (an object, a
// list) is dropped on reading, and a value out of the range of the type asked for reads as the
// default, each with one warning naming the file and the key.

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class KeyValueStore {
 public:
  // Reads the file when it exists. A damaged file is set aside (see AtomicFile.h) with an error in
  // the log, and the store starts empty. A file that cannot be read, or is no regular file, is
  // left alone and never written; the store then lives in memory only.
  void Open(std::filesystem::path file);
  // Reads the values from the text of a store file; the reason when it is no store (the store is then empty).
  std::string Load(const std::string& text);
  // What Save() writes.
  std::string Text() const;
  const std::filesystem::path& File() const { return _file; }

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Reading a key of another type answers the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  // Writes the file when something changed since the last save.
  void Save();

 private:
  // The value of `key` when it is of the type asked for and fits it; else nothing, with a warning
  // the first time the value did not fit.
  const nlohmann::json* Value(const std::string& key, bool (*ofType)(const nlohmann::json&), bool (*fits)(const nlohmann::json&),
                              const char* typeName) const;
  void Warn(const std::string& key, const std::string& what) const;

  std::filesystem::path _file;
  nlohmann::json _values = nlohmann::json::object();
  bool _dirty = false;
  bool _outOfReach = false;
  mutable std::set<std::string> _warned;
};

// The store of the running game (opened by the app in the data directory).
class Prefs {
 public:
  static KeyValueStore& Store();
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static void Save() { Store().Save(); }
};

}  // namespace engine
