/*
 * Fills one of two prepared layouts and fades the view in. SetWindows supplies the layouts, Init
 * selects one, styles it, writes its texts, wires OK and activates its root, and Update raises the
 * canvas alpha on its own. The language code found in Init only steers the word order of the body;
 * the texts themselves come from the text source.
 */
#include "game/ui/widgets/PolicyView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/localization/DTextSource.h"

namespace game {

void PolicyWindow::ApplyStyle(const PolicyStyle& style) const {
  if (engine::Image* image = window.Get()) image->SetColor(style.windowColor);
  if (engine::Text* text = header.Get()) text->SetColor(style.headerColor);
  if (engine::Text* text = body.Get()) text->SetColor(style.bodyColor);
  if (engine::Image* image = okImage.Get()) image->SetColor(style.buttonColor);
  if (engine::Text* text = okLabel.Get()) text->SetColor(style.buttonTextColor);
}

// Keyed by the device's language as the platform reports it (ISO 639 codes in capitals).
PolicyView::PolicyView()
    : _SystemLanguagesToCodes{{"EN", "EN"}, {"RU", "RU"}, {"JA", "JP"}, {"DE", "DE"}, {"PT", "PT"}, {"KO", "KO"}} {}

// Before Init a view has no selected layout and counts as not shown. An inactive parent also hides
// the window, so the whole hierarchy is checked.
bool PolicyView::IsShown() {
  const PolicyView* view = engine::FindObjectOfType<PolicyView>();
  const engine::GameObject* root = view && view->_window ? view->_window->root.Get() : nullptr;
  return root && root->ActiveInHierarchy();
}

// Belongs before Init: _window points at these members, so a later call would swap the parts
// without styling, filling or showing them.
void PolicyView::SetWindows(PolicyWindow landscape, PolicyWindow portrait) {
  _windowLandscape = std::move(landscape);
  _windowPortrait = std::move(portrait);
}

void PolicyView::SetTransition(engine::CanvasGroup* transitionCanvas, float transitionsDuration) {
  _transitionCanvas = transitionCanvas;
  _transitionsDuration = transitionsDuration;
}

void PolicyView::Init(PolicyViewOrientation orientation, const PolicyStyle& viewStyle, const std::string& urlLink,
                      DTextSource& textSource) {
  if (orientation == PolicyViewOrientation::Landscape) _window = &_windowLandscape;
  if (orientation == PolicyViewOrientation::Portrait) _window = &_windowPortrait;
  if (!_window) return;
  _window->ApplyStyle(viewStyle);

  const auto code = _SystemLanguagesToCodes.find(engine::SystemLanguage::Code());
  // "JA" becomes "JP", while a code without an entry, such as "FR", falls back to "EN".
  _language = code != _SystemLanguagesToCodes.end() && !code->second.empty() ? code->second : DEFAULT_LANGUAGE_CODE;

  if (engine::Text* header = _window->header.Get()) header->SetText(textSource.GetLocalText("header_text"));
  if (engine::Text* body = _window->body.Get()) body->SetText(ComposeBody(urlLink, textSource));
  if (engine::Text* ok = _window->okLabel.Get()) ok->SetText("<b>" + textSource.GetLocalText("button_ok") + "</b>");
  if (engine::Button* ok = _window->ok.Get()) {
    // Clearing first keeps a repeated Init from stacking handlers, which would report one tap
    // several times.
    ok->OnClick.Clear();
    // The callback is looked up at the tap, not captured here, so the host can assign it after
    // Init.
    ok->OnClick.Subscribe([this] {
      if (OnUserAcceptsPolicy) OnUserAcceptsPolicy();
    });
  }
  if (engine::GameObject* root = _window->root.Get()) root->SetActive(true);
}

std::string PolicyView::ComposeBody(const std::string& urlLink, DTextSource& textSource) const {
  // The colour tag opens as "<#0099ff>" and is closed by "</color>" inside the link.
  const std::string link = "<link=" + urlLink + "><" + LinkColor + ">" + textSource.GetLocalText("main_text_policy") +
                           "</color></link>";
  const std::string text = textSource.GetLocalText("main_text");
  // Korean puts the link first with a space, Japanese first without one; the other languages end
  // with it.
  if (_language == "KO") return link + " " + text;
  if (_language == "JP") return link + text;
  return text + " " + link;
}

void PolicyView::Update() {
  engine::CanvasGroup* canvas = _transitionCanvas.Get();
  if (!canvas || canvas->Alpha() >= 1.0f) return;
  // At 0.4 seconds a frame of 0.1 adds 0.25, so a fade from 0 takes four such frames. A duration
  // of zero or less finishes in one step and avoids the division.
  const float step = _transitionsDuration > 0 ? engine::Time::DeltaTime() / _transitionsDuration : 1.0f;
  canvas->SetAlpha(std::min(1.0f, canvas->Alpha() + step));
}

}  // namespace game
