#pragma once
// The application-wide dictionary of texts, found in the scene or created on first use.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class DLocalizationManager final : public engine::Component {
 public:
  static constexpr const char* AutoObjectName = "Auto_DLocalizationManager";
  static DLocalizationManager& Instance();

  const std::string& Language() const { return _language; }

 protected:
  void Awake() override;

 private:
  std::string _language = "EN";
};

}  // namespace game
