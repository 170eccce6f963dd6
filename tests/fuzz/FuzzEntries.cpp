/*
 * Implements the entries that feed arbitrary bytes to the game's readers, and the table that lists
 * them by name. Each entry points the resources at the shipped assets, turns the bytes into the
 * form its reader expects, and returns 0 whether the input was accepted or refused. Refusing bad
 * input is correct behaviour; what counts as a failure is a crash or a value that was accepted but
 * breaks a rule. Saves and preferences are also written out and read again, to show that the two
 * directions agree.
 */
#include "tests/fuzz/FuzzEntries.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/automation/Expectation.h"
#include "app/automation/Script.h"
#include "engine/core/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "game/arena/config/LevelConfig.h"
#include "game/arena/config/ObjectsConfig.h"
#include "game/arena/config/ObjectsLocationConfig.h"
#include "game/arena/config/WorldConfig.h"
#include "game/combat/ai/AIConfig.h"
#include "game/combat/camera/CameraConfig.h"
#include "game/combat/fighter/CharactersConfig.h"
#include "game/combat/fighter/PlayerConfig.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/DTextSource.h"
#include "game/progression/UpgradeConfig.h"
#include "game/progression/profile/ProfileConfig.h"
#include "game/progression/save/Base64.h"
#include "game/progression/save/DefaultProfile.h"
#include "game/progression/save/SaveFile.h"
#include "game/services/ads/AdsConfig.h"
#include "game/shop/SkinsConfig.h"
#include "game/shop/WeaponInformationConfig.h"

namespace fuzz {
namespace {

// Aborting, unlike throwing, cannot be swallowed by a catch block such as the one in ConfigAsset,
// and it stops the process while the failing input is still the current one.
[[noreturn]] void Broken(const std::string& promise) {
  std::fprintf(stderr, "fuzz: broken promise: %s\n", promise.c_str());
  std::abort();
}

void Require(bool holds, const std::string& promise) {
  if (!holds) Broken(promise);
}

// Assets that a fuzzed one refers to are the shipped ones.
void Quiet() {
  // The initialiser runs on the first call only, so every entry can call this at no cost and the
  // root is not set again later.
  static const bool once = [] {
    engine::Resources::SetRoot(BLADEISLE_ASSET_DIR);
    return true;
  }();
  (void)once;
}

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Compares each element with those after it, so T needs only equality, and an empty list counts as
// unique. For {3, 5, 3} the first 3 finds the last one and the result is false.
template <class T>
bool Unique(const std::vector<T>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (std::find(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(), list[i]) != list.end()) return false;
  }
  return true;
}

void CheckSaveText(const std::string& text) {
  const std::optional<game::GameData> data = game::SaveFile::Decode(text);
  // A text that does not decode has been refused, which is allowed; the rules below bind only what
  // the reader accepts.
  if (!data) return;
  const game::PlayerData& player = data->PlayerData;
  Require(data->SoundValue >= 0 && data->SoundValue <= 1 && data->MusicValue >= 0 && data->MusicValue <= 1, "volumes are 0 to 1");
  Require(player.Money >= 0 && player.Money < game::PlayerData::MoneyBound, "money is below its bound");
  Require(player.IdLastLevel >= 0 && player.IdLastLevel <= game::PlayerData::LastLevelBound, "the level is in range");
  for (const game::UpgradeData& upgrade : player.UpgradeDatas) {
    Require(upgrade.Level >= 1 && upgrade.Level <= game::UpgradeData::LevelBound, "upgrade levels start at 1");
  }
  Require(player.UpgradeDatas.size() <= std::size(game::EveryUpgrade), "one record per upgrade");
  Require(Unique(player.UnlockWeapons) && Unique(player.UnlockSkins), "unlock lists have no duplicates");
  Require(player.DailyQuestInfoObject.info.size() <= game::PlayerData::QuestBound, "the quest list is bounded");
  std::vector<std::string> warnings;
  const auto again = game::SaveFile::Decode(game::SaveFile::Encode(*data), nullptr, &warnings);
  // Both sides are optionals, so a second decode that fails compares unequal and is caught too. A
  // warning also fails, even when the values match.
  Require(again == data && warnings.empty(), "what is written reads back unchanged");
}

// One configuration asset kind: reads the JSON as the asset loader would, and uses what it reads.
struct AssetKind {
  const char* name;
  std::function<void(const nlohmann::json&)> read;
};

// The reader starts from a default-constructed value each time, so nothing carries over between
// inputs. The unqualified from_json is found through the argument types, and an empty use means
// that reading alone is the test.
template <class T>
AssetKind Kind(const char* name, std::function<void(const T&)> use = {}) {
  return {name, [use](const nlohmann::json& json) {
            T value;
            from_json(json, value);
            if (use) use(value);
          }};
}

// ConfigAsset picks an entry by position, so the order here gives stored inputs their meaning.
// With 16 kinds, a first byte of 20 picks index 4, LevelConfig; adding or moving a row makes
// existing inputs test other kinds.
const std::vector<AssetKind>& AssetKinds() {
  static const std::vector<AssetKind> kinds = {
      Kind<game::RuntimeConsoleConfig>("RuntimeConsoleConfig"),
      Kind<game::AdsConfig>("AdsConfig"),
      Kind<game::UpgradeConfig>("UpgradeConfig"),
      Kind<game::DefaultProfile>("DefaultProfile"),
      Kind<game::LevelConfig>("LevelConfig",
                              [](const game::LevelConfig& config) {
                                // The last value is the highest level that an accepted save may
                                // hold, so selection is tried over the whole range a profile can
                                // ask for.
                                for (int level : {0, 1, 17, 1000, game::PlayerData::LastLevelBound}) config.Select(level);
                              }),
      Kind<game::WorldConfig>("WorldConfig"),
      Kind<game::ObjectsConfig>("ObjectsConfig"),
      Kind<game::ObjectsLocationConfig>("ObjectsLocationConfig"),
      Kind<game::ProfileConfig>("ProfileConfig"),
      Kind<game::CameraConfig>("CameraConfig"),
      Kind<game::CharactersConfig>("CharactersConfig"),
      Kind<game::PlayerConfig>("PlayerConfig"),
      Kind<game::AIConfig>("AIConfig"),
      Kind<game::WeaponConfig>("WeaponConfig"),
      Kind<game::WeaponInformationConfig>("WeaponInformationConfig"),
      Kind<game::SkinsConfig>("SkinsConfig"),
  };
  return kinds;
}

// The dictionary is read from a file by name, so the input becomes that file in a private root,
// removed when the process ends.
struct PrivateRoot {
  // The process id in the name keeps fuzzers running side by side from overwriting each other's
  // dictionary.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("bladeisle-fuzz-" + std::to_string(::getpid()));
  PrivateRoot() { std::filesystem::create_directories(path); }
  ~PrivateRoot() {
    std::error_code error;
    // The overload with an error code reports failure without throwing, which matters in a
    // destructor that runs at exit.
    std::filesystem::remove_all(path, error);
  }
};

const std::filesystem::path& DictionaryRoot() {
  static const PrivateRoot root;
  return root.path;
}

}  // namespace

int SaveFile(const uint8_t* data, size_t size) {
  Quiet();
  const std::string text = Text(data, size);
  CheckSaveText(text);
  // The JSON inside the Base64, which the fuzzer reaches much sooner this way.
  CheckSaveText(game::Base64::Encode(text));
  return 0;
}

int Prefs(const uint8_t* data, size_t size) {
  Quiet();
  engine::KeyValueStore store;
  if (!store.Load(Text(data, size)).empty()) return 0;
  const std::string written = store.Text();
  engine::KeyValueStore again;
  // Compares the written text and not the input, since the input may be spaced or ordered
  // differently and still be accepted.
  Require(again.Load(written).empty() && again.Text() == written, "the store reads back what it writes");
  const nlohmann::json values = nlohmann::json::parse(written);
  Require(std::none_of(values.begin(), values.end(), [](const nlohmann::json& value) { return value.is_structured(); }),
          "only plain values are kept");
  // Every getter is tried on every key whatever type it holds, so mismatched reads are covered as
  // well; the results are not needed.
  for (const auto& [key, value] : values.items()) {
    store.GetInt(key);
    store.GetFloat(key);
    store.GetString(key);
  }
  return 0;
}

int Dictionary(const uint8_t* data, size_t size) {
  Quiet();
  const std::filesystem::path root = DictionaryRoot();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the reader opens the file.
  std::ofstream(root / "Localization.xml", std::ios::binary | std::ios::trunc) << Text(data, size);
  const std::filesystem::path assets = engine::Resources::Root();
  engine::Resources::SetRoot(root);
  // A refusal here does not end the entry: the lookups below still run, so they must cope with a
  // dictionary that the check rejected.
  try {
    game::DTextSource::CheckAsset("Localization");
  } catch (const engine::AssetError&) {
  }
  for (const char* language : {"EN", "RU", "XX"}) {
    game::DTextSource source;
    source.resource = "Localization";
    source.runtimeLanguageDefinition = false;
    source.ChangeLanguage(language);
    // Goes one index past each end: with 3 keys it asks for -1 to 3.
    for (int index = -1; index <= source.KeysTotal(); ++index) source.GetLocalText(index);
    source.GetLocalText("menu_play");
    source.GetLocalText("menu_play", {"extra"});
  }
  engine::Resources::SetRoot(assets);
  return 0;
}

int ConfigAsset(const uint8_t* data, size_t size) {
  Quiet();
  // An empty input has no first byte to choose a kind with.
  if (size == 0) return 0;
  const AssetKind& kind = AssetKinds()[data[0] % AssetKinds().size()];
  // With exceptions turned off, malformed JSON comes back as a discarded value, so it never
  // reaches a reader.
  const nlohmann::json document = nlohmann::json::parse(Text(data + 1, size - 1), nullptr, false);
  if (document.is_discarded()) return 0;
  try {
    kind.read(document);
  } catch (const std::exception&) {
    // A refused asset is the reader doing its job: the start stops with its message.
  }
  return 0;
}

int Script(const uint8_t* data, size_t size) {
  Quiet();
  const auto parsed = app::ParseScript(Text(data, size), "fuzz.txt");
  const auto* script = std::get_if<app::Script>(&parsed);
  if (!script) return 0;
  static const nlohmann::json state = nlohmann::json::parse(
      R"({"state":2,"level":3,"round":{"kills":1,"bots":4},"screens":["ScreenGame"],"player":{"alive":true,"x":1.5}})");
  // Only expectations are evaluated, against a fixed state and with the outcome ignored; the other
  // steps are parsed but not carried out.
  for (const app::ScriptStep& step : script->steps) {
    if (step.kind == app::ScriptStep::Kind::Expect) app::CheckExpectation(state, step.text, step.op, step.value);
  }
  return 0;
}

const std::vector<Target>& Targets() {
  // The corpus replay fails a target that has no inputs, so a new row needs at least one file in
  // its corpus or regressions folder.
  static const std::vector<Target> targets = {
      {"save", SaveFile}, {"prefs", Prefs}, {"dictionary", Dictionary}, {"config", ConfigAsset}, {"script", Script},
  };
  return targets;
}

}  // namespace fuzz
