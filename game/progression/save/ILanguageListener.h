#pragma once
// Told when the player picks another language. The listener unregisters itself before it goes
// away; the save data holds it by plain pointer.

#include "game/progression/save/TypeLanguageEnum.h"

namespace game {

class ILanguageListener {
 public:
  virtual void OnLanguageChange(TypeLanguageEnum newLanguage) = 0;

 protected:
  ~ILanguageListener() = default;
};

}  // namespace game
