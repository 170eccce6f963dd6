/*
 * Builds the purchase confirmation panel in code and registers it under LocalStorePanel's template
 * name. The builder lays out the labels and the two buttons, then passes those that matter to the
 * LocalStorePanel component on the root.
 */
#include "game/content/screens/StorePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/screens/ScreenKit.h"
#include "game/services/store/LocalStorePanel.h"

namespace game {

namespace {

// Over the screens and the toasts, under a placeholder ad.
constexpr int StorePanelCanvasOrder = 900;

engine::GameObject* BuildStorePanel(engine::Transform* parent) {
  engine::GameObject* root = kit::FullScreen(LocalStorePanel::TemplateName, parent);
  // A canvas of its own lets the whole panel be sorted against other canvases.
  root->AddComponent<engine::Canvas>()->SetSortOrder(StorePanelCanvasOrder);
  kit::Backdrop(*root);
  engine::GameObject* panel = kit::Panel(*root, {900, 900});
  kit::Label(*panel, "Header", kit::TextKey{"store_header"}, kit::SmallSize, {0, 375}, kit::TextColor, {800, 70});
  // Title and price start blank because they depend on the product; the component receives both
  // labels through SetParts.
  engine::Text* title = kit::Label(*panel, "StoreProductTitle", "", kit::HeadingSize, {0, 250}, kit::TitleColor, {820, 150});
  engine::Text* price = kit::Label(*panel, "StorePrice", "", kit::TitleSize, {0, 85}, kit::TextColor, {700, 170});
  kit::Label(*panel, "Note", kit::TextKey{"store_note"}, kit::SmallSize * 0.8f, {0, -50}, kit::TextColor, {800, 80});
  engine::Button* buy = kit::RoundButton(*panel, "ButtonStoreBuy", kit::TextKey{"button_buy"}, {560, 150}, {0, -190});
  engine::Button* cancel = kit::RoundButton(*panel, "ButtonStoreCancel", kit::TextKey{"button_cancel"}, {400, 110}, {0, -350},
                                            kit::SecondaryColor);
  // Added last, when all four parts exist.
  root->AddComponent<LocalStorePanel>()->SetParts(title, price, buy, cancel);
  return root;
}

}  // namespace

// Only stores the builder; a panel is built when the template is instantiated.
void RegisterStorePanel() { engine::Templates::Register(LocalStorePanel::TemplateName, BuildStorePanel); }

}  // namespace game
