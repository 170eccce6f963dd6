/*
 * Loads one language of an XML dictionary into memory and answers lookups from it. Each lookup
 * calls Init first, so the asset is parsed on first use and again only after a language change or
 * a forced Init. Load derives the columns from the first entry, then stores each readable entry as
 * a key pointing to a position in a list of texts, which serves lookups by key and by index alike.
 * CheckAsset shares the parsing and checking helpers but throws at the first problem, where Load
 * logs it and goes on.
 */
#include "game/localization/DTextSource.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/SystemLanguage.h"

namespace game {
namespace {

constexpr const char* DuplicateKeysMessage = "В словаре локализации есть дубликаты! Они будут пропущены.";
constexpr const char* MissingKeyMessage = "Не найден ключ локализации: ";
constexpr const char* UnknownLanguageMessage = "Язык сменён на неизвестый, будет использован язык по умолчанию.";

// The only codes the dictionary knows as languages, by the platform's two-letter language code.
const std::map<std::string, std::string>& SystemLanguageCodes() {
  static const std::map<std::string, std::string> codes{{"EN", "EN"}, {"RU", "RU"}, {"ZH", "CN"},
                                                        {"JA", "JP"}, {"DE", "DE"}, {"PT", "PT"}};
  return codes;
}

// Compares with the dictionary's side of the pairs: "CN" is a language, while a column named "ZH"
// would count as an extra key.
bool IsLanguageCode(const std::string& name) {
  const auto& codes = SystemLanguageCodes();
  return std::any_of(codes.begin(), codes.end(), [&](const auto& entry) { return entry.second == name; });
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The parsed asset with what error messages need to name a place in it.
struct Asset {
  pugi::xml_document document;
  std::string text;
  std::string path;

  int LineAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
  }
  std::string Where(const pugi::xml_node& node) const { return path + ": line " + std::to_string(LineAt(node.offset_debug())); }
  pugi::xml_node Root() const { return document.document_element(); }
};

// Throws AssetError for a missing or malformed asset, with the parser's message and line.
void Parse(const std::string& resource, Asset& asset) {
  const std::string file = resource + ".xml";
  asset.path = (engine::Resources::Root() / file).string();
  asset.text = engine::Resources::LoadText(file);
  // The parser works on its own copy of the buffer, so the text stays intact for counting lines
  // afterwards.
  const pugi::xml_parse_result result = asset.document.load_buffer(asset.text.data(), asset.text.size());
  if (!result) {
    throw engine::AssetError(asset.path + ": line " + std::to_string(asset.LineAt(result.offset)) + ": " + result.description());
  }
}

// Comments and loose text under the root are passed over; an empty root gives a null node.
pugi::xml_node FirstEntry(const pugi::xml_node& root) {
  return root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
}

// The first entry's attribute names are the columns: language codes, and the rest as extra keys.
void ReadColumns(const pugi::xml_node& root, std::vector<std::string>& languageCodes, std::vector<std::string>& extraKeys) {
  languageCodes.clear();
  extraKeys.clear();
  // A null first entry has no attributes, so a dictionary without entries leaves both lists empty.
  for (const pugi::xml_attribute& attribute : FirstEntry(root).attributes()) {
    (IsLanguageCode(attribute.name()) ? languageCodes : extraKeys).emplace_back(attribute.name());
  }
}

// Texts come back as the attribute's markup: the reader decoded &, < and >, so they are escaped again.
std::string InnerMarkup(const char* value) {
  std::string text;
  for (const char* c = value; *c; ++c) {
    switch (*c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      default: text += *c;
    }
  }
  return text;
}

// Empty when the entry can be read in `language`, else what is wrong with it.
std::string ProblemOf(const pugi::xml_node& entry, const std::vector<std::string>& extraKeys, const std::string& language) {
  const std::string name = entry.name();
  for (const std::string& extra : extraKeys) {
    if (!entry.attribute(extra.c_str())) return "entry \"" + name + "\" lacks the attribute \"" + extra + "\"";
  }
  // A missing attribute also reads as an empty string, so absent and empty look alike here;
  // callers skip entries that lack the language before asking. The default attribute only has to
  // exist, it may be empty itself.
  if (*entry.attribute(language.c_str()).value() == '\0' && !entry.attribute(DTextSource::DEFAULT_LANGUAGE_CODE)) {
    return "entry \"" + name + "\" has an empty \"" + language + "\" text and no \"" + DTextSource::DEFAULT_LANGUAGE_CODE +
           "\" text to stand in for it";
  }
  return {};
}

// With one extra column "form", an entry named title whose form is "short" gets the key [title],
// short. Lookups must pass their parts in the same column order.
DTextSource::Key KeyOf(const pugi::xml_node& entry, const std::vector<std::string>& extraKeys) {
  std::vector<std::string> parts{entry.name()};
  for (const std::string& extra : extraKeys) parts.emplace_back(entry.attribute(extra.c_str()).value());
  return DTextSource::Key(std::move(parts));
}

std::string TextOf(const pugi::xml_node& entry, const std::string& language) {
  const char* text = entry.attribute(language.c_str()).value();
  if (*text == '\0') text = entry.attribute(DTextSource::DEFAULT_LANGUAGE_CODE).value();
  return InnerMarkup(text);
}

}  // namespace

std::string DTextSource::Key::ToString() const {
  if (_allKeys.empty()) return "[]";
  std::string text = "[" + _allKeys.front() + "]";
  for (std::size_t i = 1; i < _allKeys.size(); ++i) text += ", " + _allKeys[i];
  return text;
}

// Multiplying before each addition makes the order of the parts count. Unsigned arithmetic wraps
// on overflow, which is harmless because equal keys still give equal hashes.
std::size_t DTextSource::Key::EqualityComparer::operator()(const Key& key) const {
  uint32_t hash = 19;
  for (const std::string& part : key._allKeys) {
    hash = hash * 31 + static_cast<uint32_t>(std::hash<std::string>{}(part));
  }
  return hash;
}

const std::vector<std::string>& DTextSource::KnownLanguageCodes() {
  static const std::vector<std::string> codes{"EN", "RU", "CN", "JP", "DE", "PT"};
  return codes;
}

// Searches the pairs backwards, by value, since the map is keyed by the platform's code.
std::string DTextSource::SystemLanguageFor(const std::string& code) {
  for (const auto& [system, known] : SystemLanguageCodes()) {
    if (known == code) return system;
  }
  return {};
}

DTextSource::DTextSource() : _SystemLanguagesToCodes(SystemLanguageCodes()), _language(DEFAULT_LANGUAGE_CODE) {}

std::string DTextSource::LanguageOfSystem() const {
  const auto it = _SystemLanguagesToCodes.find(engine::SystemLanguage::Code());
  return it != _SystemLanguagesToCodes.end() ? it->second : DEFAULT_LANGUAGE_CODE;
}

void DTextSource::Init(bool forced) {
  if (_inited && !forced) return;
  // Replaces whatever language was set before, at each initialisation that gets this far.
  if (runtimeLanguageDefinition) _language = LanguageOfSystem();
  // Emptied together, because the dictionary's indices mean nothing without the matching texts; a
  // failed load then leaves no old language behind.
  _dictionary.clear();
  _texts.clear();
  // Marked first: a broken asset is reported once, not at every lookup.
  _inited = true;
  try {
    Load();
  } catch (const engine::AssetError& error) {
    engine::Log::Error(error.what());
  }
}

void DTextSource::Load() {
  Asset asset;
  Parse(resource, asset);
  const pugi::xml_node root = asset.Root();
  ReadColumns(root, _languageCodes, _extraKeys);
  // Can only be decided once the columns are known. With columns EN and RU, a request for DE
  // becomes EN here.
  if (_language.empty() || !Contains(_languageCodes, _language)) _language = DEFAULT_LANGUAGE_CODE;

  for (const pugi::xml_node& entry : root.children()) {
    // An entry without the current language's attribute is left out silently; one whose attribute
    // is present but empty takes the default text instead.
    if (entry.type() != pugi::node_element || !entry.attribute(_language.c_str())) continue;
    if (const std::string problem = ProblemOf(entry, _extraKeys, _language); !problem.empty()) {
      engine::Log::Error(asset.Where(entry) + ": " + problem);
      continue;
    }
    Key key = KeyOf(entry, _extraKeys);
    // The first entry with a key wins, and later ones are reported and dropped.
    if (_dictionary.count(key)) {
      engine::Log::Error(DuplicateKeysMessage);
      continue;
    }
    // The size is taken before the text is appended, so it is exactly the position that text will
    // get. Swapping these two lines would shift each index by one.
    _dictionary.emplace(std::move(key), _texts.size());
    _texts.push_back(TextOf(entry, _language));
  }
}

void DTextSource::CheckAsset(const std::string& resource) {
  Asset asset;
  Parse(resource, asset);
  const pugi::xml_node root = asset.Root();
  if (!FirstEntry(root)) throw engine::AssetError(asset.path + ": the dictionary has no entries");
  std::vector<std::string> languageCodes;
  std::vector<std::string> extraKeys;
  ReadColumns(root, languageCodes, extraKeys);
  for (const pugi::xml_node& entry : root.children()) {
    if (entry.type() != pugi::node_element) continue;
    for (const std::string& language : languageCodes) {
      // Not every entry must carry every language; this mirrors what Load skips.
      if (!entry.attribute(language.c_str())) continue;
      if (const std::string problem = ProblemOf(entry, extraKeys, language); !problem.empty()) {
        throw engine::AssetError(asset.Where(entry) + ": " + problem);
      }
    }
  }
}

std::string DTextSource::GetLocalText(const std::string& key, const std::vector<std::string>& moreKeys) {
  Init();
  if (moreKeys.empty()) return GetLocalText(Key(key));
  std::vector<std::string> parts{key};
  parts.insert(parts.end(), moreKeys.begin(), moreKeys.end());
  return GetLocalText(Key(std::move(parts)));
}

std::string DTextSource::GetLocalText(const Key& key) {
  Init();
  const auto it = _dictionary.find(key);
  // The empty result keeps the caller running, and the log shows the whole key, extra parts
  // included.
  if (it == _dictionary.end()) {
    engine::Log::Error(MissingKeyMessage + key.ToString());
    return {};
  }
  return _texts[it->second];
}

std::string DTextSource::GetLocalText(int index) {
  Init();
  // Checked after Init, since KeysTotal is 0 until the texts are loaded.
  if (index < 0 || index >= KeysTotal()) return {};
  return _texts[static_cast<std::size_t>(index)];
}

void DTextSource::ChangeLanguage(const std::string& other) {
  // This only reports, judging by the columns of the last load; Load makes the real choice after
  // parsing again.
  if (!Contains(_languageCodes, other)) engine::Log::Info(UnknownLanguageMessage);
  _language = other;
  // Without this Init would return at once and the old texts would stay.
  _inited = false;
  Init();
}

}  // namespace game
