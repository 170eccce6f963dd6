#pragma once
// The local store's own confirmation: the product's title and price with Buy and Cancel. It
// answers once and then goes; a panel destroyed unanswered (the scene changed) cancels.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class LocalStorePanel final : public engine::Component {
 public:
  static constexpr const char* TemplateName = "LocalStorePanel";

  void SetParts(engine::Text* title, engine::Text* price, engine::Button* buy, engine::Button* cancel);
  void Init(const std::string& title, const std::string& price, std::function<void()> onBuy, std::function<void()> onCancel);

 protected:
  void OnDestroy() override;

 private:
  void Answer(bool buy);

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _price;
  engine::Ref<engine::Button> _buy;
  engine::Ref<engine::Button> _cancel;
  std::function<void()> _onBuy;
  std::function<void()> _onCancel;
};

}  // namespace game
