#pragma once
// The label that names the level being played: "LEVEL 3" on the menu, "BONUS LEVEL" on a
// location's last level, and on the HUD a "BONUS" mark shown only on bonus levels. It follows
// the saved level and the language by itself, so the screens that carry it need no code.

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class LevelCaption final : public engine::Component {
 public:
  enum class Mode { LevelName, BonusMark };

  void Init(engine::Text* label, Mode mode) {
    _label = label;
    _mode = mode;
  }
  // The text for `savedLevel` (counted from 0); empty for a normal level's bonus mark.
  static std::string CaptionFor(Mode mode, int savedLevel, bool bonus);

 protected:
  void Update() override;

 private:
  engine::Text* _label = nullptr;  // on this object or below it
  Mode _mode = Mode::LevelName;
  struct Shown {
    int level;
    bool bonus;
    std::string language;  // a short code: no allocation
    bool operator==(const Shown&) const = default;
  };
  std::optional<Shown> _shown;  // what the label was last written for
};

}  // namespace game
