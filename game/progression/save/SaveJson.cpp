#include "game/progression/save/SaveJson.h"

#include <algorithm>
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

#include "engine/core/LenientReader.h"
#include "game/progression/save/SaveFields.h"

namespace game {
namespace {

// Floats stay 32-bit so a volume of 0.7 is written as 0.7, not as its double 0.699999988079071.
using SaveDocument =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

using Element = const nlohmann::json&;

template <class Enum>
int64_t Number(Enum value) {
  return static_cast<int64_t>(value);
}

template <class Record>
SaveDocument Document(const Record& record);

// Writes the members into one object in the order the list names them; enumerations as numbers.
class MemberWriter {
 public:
  explicit MemberWriter(SaveDocument& object) : _object(object) {}

  void Text(const char* key, const std::string& field) { _object[key] = field; }
  void Flag(const char* key, bool field) { _object[key] = field; }
  void Fraction(const char* key, float field, float, float) { _object[key] = field; }
  template <class Int>
  void Whole(const char* key, Int field, std::type_identity_t<Int>, std::type_identity_t<Int>) {
    _object[key] = field;
  }
  void Count(const char* key, int32_t field) { _object[key] = field; }
  template <class Enum, class Known>
  void Choice(const char* key, Enum field, const Known&) {
    _object[key] = Number(field);
  }
  template <class R>
  void Record(const char* key, const R& record) {
    _object[key] = Document(record);
  }
  template <class Entry>
  void RecordList(const char* key, const std::vector<Entry>& entries, std::size_t) {
    SaveDocument list = SaveDocument::array();
    for (const Entry& entry : entries) list.push_back(Document(entry));
    _object[key] = std::move(list);
  }
  template <class Enum, class Known>
  void ChoiceList(const char* key, const std::vector<Enum>& entries, const Known&) {
    SaveDocument list = SaveDocument::array();
    for (Enum entry : entries) list.push_back(Number(entry));
    _object[key] = std::move(list);
  }

 private:
  SaveDocument& _object;
};

template <class Record>
SaveDocument Document(const Record& record) {
  SaveDocument document = SaveDocument::object();
  MemberWriter writer(document);
  SaveFields(writer, record);
  return document;
}

// One entry of a record list from its stored element, or nothing to drop it; below.
std::optional<UpgradeData> ReadEntry(engine::LenientReader& reader, Element element, const std::vector<UpgradeData>& sofar);
std::optional<DailyQuestInfo> ReadEntry(engine::LenientReader& reader, Element element, const std::vector<DailyQuestInfo>& sofar);

// Reads the members of one object as a record of the player's own is read: a bad member keeps
// its default or nearest bound with one warning, and the rest of the record is kept.
class MemberReader {
 public:
  MemberReader(engine::LenientReader& reader, Element object) : _reader(reader), _object(object) {}

  void Text(const char* key, std::string& field) { _reader.Text(_object, key, field); }
  void Flag(const char* key, bool& field) { _reader.Flag(_object, key, field); }
  void Fraction(const char* key, float& field, float min, float max) { _reader.Fraction(_object, key, field, min, max); }
  template <class Int>
  void Whole(const char* key, Int& field, std::type_identity_t<Int> min, std::type_identity_t<Int> max) {
    _reader.Whole<Int>(_object, key, field, min, max);
  }
  template <class Enum, class Known>
  void Choice(const char* key, Enum& field, const Known& known) {
    _reader.Choice(_object, key, field, known);
  }
  template <class R>
  void Record(const char* key, R& record) {
    _reader.Record(_object, key, [&](Element member) {
      MemberReader members(_reader, member);
      SaveFields(members, record);
    });
  }
  template <class Entry>
  void RecordList(const char* key, std::vector<Entry>& entries, std::size_t limit) {
    _reader.List<Entry>(_object, key, entries, limit,
                        [this](Element element, const std::vector<Entry>& sofar) { return ReadEntry(_reader, element, sofar); });
  }
  template <class Enum, class Known>
  void ChoiceList(const char* key, std::vector<Enum>& entries, const Known& known) {
    _reader.List<Enum>(_object, key, entries, std::size(known), [&known](Element element, const std::vector<Enum>& sofar) {
      auto value = engine::LenientReader::ChoiceOf(element, known);
      if (value && std::find(sofar.begin(), sofar.end(), *value) != sofar.end()) value.reset();
      return value;
    });
  }

 private:
  engine::LenientReader& _reader;
  Element _object;
};

// Reads a list entry that is known by its kind, its choice member: an entry of no known kind, or
// of a kind an earlier entry has, is dropped before its other members are read, and one without
// a kind has the record's own. The other members are read as any record's.
class KindedEntryReader {
 public:
  KindedEntryReader(engine::LenientReader& reader, Element entry, std::function<bool()> repeated)
      : _members(reader, entry), _entry(entry), _repeated(std::move(repeated)) {}

  bool Dropped() const { return _dropped; }

  template <class Enum, class Known>
  void Choice(const char* key, Enum& field, const Known& known) {
    if (const auto it = _entry.find(key); it != _entry.end()) {
      const auto kind = engine::LenientReader::ChoiceOf(*it, known);
      _dropped = !kind;
      if (kind) field = *kind;
    }
    _dropped = _dropped || _repeated();
  }
  template <class Int>
  void Whole(const char* key, Int& field, std::type_identity_t<Int> min, std::type_identity_t<Int> max) {
    if (!_dropped) _members.Whole(key, field, min, max);
  }

 private:
  MemberReader _members;
  Element _entry;
  std::function<bool()> _repeated;
  bool _dropped = false;
};

std::optional<UpgradeData> ReadEntry(engine::LenientReader& reader, Element element, const std::vector<UpgradeData>& sofar) {
  if (!element.is_object()) return std::nullopt;
  // A record without a level is one never bought, at the starting level.
  UpgradeData upgrade(*std::begin(EveryUpgrade), 1);
  KindedEntryReader entry(reader, element, [&] {
    return std::any_of(sofar.begin(), sofar.end(),
                       [&](const UpgradeData& kept) { return kept.TypeUpgrade == upgrade.TypeUpgrade; });
  });
  SaveFields(entry, upgrade);
  if (entry.Dropped()) return std::nullopt;
  return upgrade;
}

// A quest member that must be a whole number; nothing when it is present but not one.
std::optional<int64_t> QuestNumber(engine::LenientReader& reader, Element quest, const char* key, int64_t fallback) {
  const auto it = quest.find(key);
  if (it == quest.end()) return fallback;
  if (it->is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX));
  if (it->is_number_integer()) return it->get<int64_t>();
  reader.Note(key, engine::LenientReader::Shown(*it) + " is not a whole number; the quest is dropped");
  return std::nullopt;
}

// Reads a quest's members all or nothing: a half-read quest would pay out or count wrongly, so a
// member present but of the wrong kind makes the quest unusable, with one warning each. Its
// numbers are kept as stored, for the rule that checks them together.
class QuestMembers {
 public:
  struct Stored {
    const char* key;
    int64_t number;  // the record's own value when the quest lacks the member
  };

  QuestMembers(engine::LenientReader& reader, Element quest) : _reader(reader), _quest(quest) {}

  bool Usable() const { return _usable; }
  Stored Of(const void* field) const {
    return std::find_if(_numbers.begin(), _numbers.end(), [field](const Number& kept) { return kept.field == field; })->stored;
  }

  template <class Enum, class Known>
  void Choice(const char* key, Enum& field, const Known&) {
    Keep(key, &field, static_cast<int64_t>(field));
  }
  void Count(const char* key, int32_t& field) { Keep(key, &field, field); }
  void Flag(const char* key, bool& field) {
    const auto it = _quest.find(key);
    if (it == _quest.end()) return;
    if (it->is_boolean()) {
      field = it->get<bool>();
      return;
    }
    _reader.Note(key, engine::LenientReader::Shown(*it) + " is not true or false; the quest is dropped");
    _usable = false;
  }

 private:
  struct Number {
    const void* field;
    Stored stored;
  };

  void Keep(const char* key, const void* field, int64_t fallback) {
    const std::optional<int64_t> number = QuestNumber(_reader, _quest, key, fallback);
    _usable = _usable && number.has_value();
    _numbers.push_back({field, {key, number.value_or(fallback)}});
  }

  engine::LenientReader& _reader;
  Element _quest;
  std::vector<Number> _numbers;
  bool _usable = true;
};

// A damaged quest costs that quest, never the rest of the save: a quest with a member it cannot
// use is dropped, a count out of range is brought back into it, each with one warning.
std::optional<DailyQuestInfo> ReadEntry(engine::LenientReader& reader, Element element, const std::vector<DailyQuestInfo>&) {
  if (!element.is_object()) {
    reader.NoteHere(engine::LenientReader::Shown(element) + " is not a record; the quest is dropped");
    return std::nullopt;
  }
  DailyQuestInfo quest;
  QuestMembers members(reader, element);
  SaveFields(members, quest);
  if (!members.Usable()) return std::nullopt;
  const auto type = members.Of(&quest.questType);
  if (!IsDailyQuestType(type.number)) {
    reader.Note(type.key, std::to_string(type.number) + " is no quest type; the quest is dropped");
    return std::nullopt;
  }
  const auto need = members.Of(&quest.needCount);
  if (need.number < 1) {
    reader.Note(need.key, std::to_string(need.number) + " is below 1; the quest is dropped");
    return std::nullopt;
  }
  constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
  if (need.number > Largest) {
    reader.Note(need.key, std::to_string(need.number) + " is too large; " + std::to_string(Largest) + " is used");
  }
  const int64_t needCount = std::min(need.number, Largest);
  const auto current = members.Of(&quest.currCount);
  if (current.number < 0 || current.number > needCount) {
    reader.Note(current.key, std::to_string(current.number) + " is out of range 0 to " + std::to_string(needCount) +
                                 "; the nearest bound is used");
  }
  quest.questType = static_cast<DailyQuestType>(type.number);
  quest.needCount = static_cast<int32_t>(needCount);
  quest.currCount = static_cast<int32_t>(std::clamp<int64_t>(current.number, 0, needCount));
  return quest;
}

}  // namespace

std::string ToJsonText(const GameData& data) { return Document(data).dump(); }

GameData ReadGameData(const nlohmann::json& document, std::vector<std::string>& warnings, const std::string& path) {
  engine::LenientReader reader(warnings, path);
  GameData data;
  MemberReader members(reader, document);
  SaveFields(members, data);
  return data;
}

}  // namespace game
