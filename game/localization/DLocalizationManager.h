#pragma once
// The application-wide dictionary every screen reads its texts from: the one in the loaded scenes,
// or, when there is none, one created on first use as "Auto_DLocalizationManager" reading the
// asset "Localization" in the system language. It survives scene loads.

#include "game/localization/DTextSource.h"

namespace game {

class DLocalizationManager final : public DTextSource {
 public:
  static constexpr const char* AutoObjectName = "Auto_DLocalizationManager";
  static constexpr const char* ResourceName = "Localization";

  static DLocalizationManager& Instance();

 protected:
  void Awake() override;
};

}  // namespace game
