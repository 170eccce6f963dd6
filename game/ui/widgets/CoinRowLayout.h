#pragma once
// Keeps a coin icon and its amount centred together in their row however wide the number is,
// so "0" and "12.3K" both sit in the middle of the panel under the title.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CoinRowLayout final : public engine::Component {
 public:
  void Init(engine::RectTransform* icon, engine::Text* amount, float iconSize, float gap) {
    _icon = icon;
    _amount = amount;
    _iconSize = iconSize;
    _gap = gap;
  }

 protected:
  void LateUpdate() override;

 private:
  engine::RectTransform* _icon = nullptr;
  engine::Text* _amount = nullptr;
  float _iconSize = 0;
  float _gap = 0;
  std::string _laidOut;  // the amount the row was last centred for
  bool _done = false;
};

}  // namespace game
