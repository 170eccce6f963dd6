#pragma once
// A drop rule: when its owner dies or breaks, between MinCount and MaxCount objects (both
// included) of one kind are created where it stood.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/TypeObject.h"

namespace game {

struct GenerateObjInfo {
 public:
  GenerateObjInfo() = default;
  GenerateObjInfo(int32_t minCount, int32_t maxCount, game::TypeObject typeObject)
      : _minCount(minCount), _maxCount(maxCount), _typeObject(typeObject) {}

  int32_t MinCount() const { return _minCount; }
  int32_t MaxCount() const { return _maxCount; }
  game::TypeObject TypeObject() const { return _typeObject; }

  // A count drawn uniformly from MinCount to MaxCount, both included; MinCount when the range
  // is empty.
  int32_t DrawCount() const;

  friend void from_json(const nlohmann::json& json, GenerateObjInfo& info);

 private:
  int32_t _minCount = 0;
  int32_t _maxCount = 0;
  game::TypeObject _typeObject = game::TypeObject::None;
};

}  // namespace game
