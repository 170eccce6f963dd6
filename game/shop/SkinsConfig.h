#pragma once
// The skin catalogue, the asset "config/SkinsConfig": the outfits in shop order and the coin
// price of one random unlock (the same for every unlock).

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shop/SkinInfo.h"

namespace game {

struct SkinsConfig {
 public:
  static constexpr const char* AssetName = "config/SkinsConfig";

  SkinsConfig() = default;
  SkinsConfig(std::vector<SkinInfo> skinsInfos, int32_t costUnlock)
      : _skinsInfos(std::move(skinsInfos)), _costUnlock(costUnlock) {}

  const std::vector<SkinInfo>& SkinsInfo() const { return _skinsInfos; }
  int32_t CostUnlock() const { return _costUnlock; }
  // The first entry of that type, or nullptr.
  const SkinInfo* Find(TypeSkinEnum type) const;

  // Refuses an empty catalogue.
  friend void from_json(const nlohmann::json& json, SkinsConfig& config);

 private:
  std::vector<SkinInfo> _skinsInfos;
  int32_t _costUnlock = 500;
};

}  // namespace game
