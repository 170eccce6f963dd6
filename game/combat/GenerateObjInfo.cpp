/*
 * Draws how many objects a drop rule creates and reads the rule's fields from JSON.
 */
#include "game/combat/GenerateObjInfo.h"

#include <limits>

#include "engine/core/JsonFields.h"
#include "engine/core/Random.h"

namespace game {

int32_t GenerateObjInfo::DrawCount() const {
  if (_maxCount <= _minCount || _maxCount == std::numeric_limits<int32_t>::max()) return _minCount;
  // Range leaves out its upper end, so 2 to 4 asks for Range(2, 5). The largest int32 is caught
  // above because adding 1 would overflow.
  return engine::Random::Range(_minCount, _maxCount + 1);
}

void from_json(const nlohmann::json& json, GenerateObjInfo& info) {
  engine::ReadField(json, "_minCount", info._minCount);
  engine::ReadField(json, "_maxCount", info._maxCount);
  engine::ReadField(json, "_typeObject", info._typeObject);
}

}  // namespace game
