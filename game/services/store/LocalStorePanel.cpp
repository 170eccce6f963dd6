/*
 * Shows one purchase question and runs one of two stored callbacks as its answer, whether a button
 * is pressed or the panel is destroyed. Both callbacks are emptied before either is called, so
 * re-entry finds nothing to run.
 */
#include "game/services/store/LocalStorePanel.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace game {

void LocalStorePanel::SetParts(engine::Text* title, engine::Text* price, engine::Button* buy, engine::Button* cancel) {
  _title = title;
  _price = price;
  _buy = buy;
  _cancel = cancel;
}

void LocalStorePanel::Init(const std::string& title, const std::string& price, std::function<void()> onBuy,
                           std::function<void()> onCancel) {
  if (engine::Text* label = _title.Get()) label->SetText("<b>" + title + "</b>");
  if (engine::Text* label = _price.Get()) label->SetText(price);
  _onBuy = std::move(onBuy);
  _onCancel = std::move(onCancel);
  if (engine::Button* buy = _buy.Get()) {
    // A second Init would otherwise leave two handlers on the button.
    buy->OnClick.Clear();
    buy->OnClick.Subscribe([this] { Answer(true); });
  }
  if (engine::Button* cancel = _cancel.Get()) {
    cancel->OnClick.Clear();
    cancel->OnClick.Subscribe([this] { Answer(false); });
  }
}

void LocalStorePanel::Answer(bool buy) {
  // Taken first: an answer may lead back here (a second tap, the destroy below).
  std::function<void()> chosen = std::exchange(buy ? _onBuy : _onCancel, nullptr);
  _onBuy = nullptr;
  _onCancel = nullptr;
  // Both members are already empty, so OnDestroy reports no cancel after Buy; chosen is a local
  // and does not depend on the panel's life.
  engine::Destroy(&GetGameObject());
  if (chosen) chosen();
}

void LocalStorePanel::OnDestroy() {
  _onBuy = nullptr;
  // Destruction without an answer counts as a cancel, which lets the store clear its pending
  // purchase.
  if (std::function<void()> cancel = std::exchange(_onCancel, nullptr)) cancel();
}

}  // namespace game
