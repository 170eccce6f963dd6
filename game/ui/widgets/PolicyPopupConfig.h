#pragma once
// The asset "config/PolicyPopup": the policy window's orientation, which of the authored styles
// to use, and the policy document among the game's assets.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/widgets/PolicyView.h"

namespace game {

struct PolicyPopupConfig {
  static constexpr const char* AssetName = "config/PolicyPopup";
  PolicyViewOrientation orientation = PolicyViewOrientation::Portrait;
  PolicyStyleType type = PolicyStyleType::Dark;
  std::string document = "policy/PrivacyPolicy.html";
  std::vector<PolicyStyle> styles;

  // The first style of the configured type, else the first style, else the default look.
  PolicyStyle PickStyle() const;
};

void from_json(const nlohmann::json& json, PolicyPopupConfig& config);

}  // namespace game
