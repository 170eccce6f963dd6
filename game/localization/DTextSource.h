#pragma once
// A dictionary of texts for one language, read from an XML text asset that holds every language
// side by side: each child of the root is one entry named by its key, with one attribute per
// language code ("EN", "RU"...) and optionally extra attributes that lengthen the key.
// "EN" is the default language and stands in for any text left empty.

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class DTextSource : public engine::Component {
 public:
  static constexpr const char* DEFAULT_LANGUAGE_CODE = "EN";
  // The dictionary's language codes, in the order the game lists them.
  static const std::vector<std::string>& KnownLanguageCodes();
  // The platform's two-letter language for a dictionary code ("JP" is "JA"); empty for a code
  // the dictionary does not know.
  static std::string SystemLanguageFor(const std::string& code);

  // An entry's key: its element name, then the values of the extra attributes in column order.
  class Key {
   public:
    Key(std::string key) : _allKeys{std::move(key)} {}  // converts implicitly, like the string it holds
    Key(std::vector<std::string> keys) : _allKeys(std::move(keys)) {}
    const std::vector<std::string>& AllKeys() const { return _allKeys; }
    operator const std::vector<std::string>&() const { return _allKeys; }
    // "[first], second, third"; a key of the single string abc reads "[abc]".
    std::string ToString() const;

    // Both the equality and the hash the dictionary uses (element by element, ordinal).
    struct EqualityComparer {
      bool operator()(const Key& a, const Key& b) const { return a._allKeys == b._allKeys; }
      std::size_t operator()(const Key& key) const;
    };

   private:
    std::vector<std::string> _allKeys;
  };

  // Authored: the name of the XML text asset (without ".xml") among the resources.
  std::string resource;
  // Take the language from the device's system language at every initialisation.
  bool runtimeLanguageDefinition = true;

  DTextSource();

  // Parses the asset for the current language; nothing when already done, unless forced.
  // A broken or missing asset leaves the dictionary empty with an error in the log.
  void Init(bool forced = false);
  // The text of `key` (followed by `moreKeys` when given); empty with an error when absent.
  std::string GetLocalText(const std::string& key, const std::vector<std::string>& moreKeys = {});
  std::string GetLocalText(const Key& key);
  // The text of the index-th entry in load order; empty outside 0 to KeysTotal() - 1.
  std::string GetLocalText(int index);
  // Switches to `other` and parses again. A source that takes the system language at every
  // initialisation goes back to it, so this lasts only with runtimeLanguageDefinition off.
  void ChangeLanguage(const std::string& other);

  const std::string& Language() const { return _language; }
  const std::vector<std::string>& LanguageCodes() const { return _languageCodes; }
  const std::vector<std::string>& ExtraKeys() const { return _extraKeys; }
  bool Inited() const { return _inited; }
  int KeysTotal() const { return static_cast<int>(_texts.size()); }

  // Parses the asset and checks every entry in every language; throws engine::AssetError naming
  // the file, the line and the problem. The start-up runs it so a broken dictionary stops the game.
  static void CheckAsset(const std::string& resource);

 private:
  void Load();
  std::string LanguageOfSystem() const;

  std::map<std::string, std::string> _SystemLanguagesToCodes;
  std::unordered_map<Key, std::size_t, Key::EqualityComparer, Key::EqualityComparer> _dictionary;
  std::vector<std::string> _texts;  // in load order; the dictionary holds indices into it
  std::vector<std::string> _extraKeys;
  std::vector<std::string> _languageCodes;
  std::string _language;
  bool _inited = false;
};

}  // namespace game
