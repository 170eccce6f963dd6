#pragma once
// The privacy-policy window: the landscape or the portrait layout, in the host's style, with
// the header, a body whose policy words are a link, and OK. The order of the body's two parts
// follows the device's language. The whole view fades in.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class DTextSource;

enum class PolicyViewOrientation { Landscape = 0, Portrait = 1 };

enum class PolicyStyleType { Dark = 0, Light = 1 };

// A look the host picks for the window.
struct PolicyStyle {
  PolicyStyleType type = PolicyStyleType::Dark;
  engine::Color windowColor{0.12f, 0.15f, 0.24f, 1};
  engine::Color headerColor{1, 1, 1, 1};
  engine::Color bodyColor{0.9f, 0.9f, 0.9f, 1};
  engine::Color buttonColor{0.26f, 0.74f, 0.36f, 1};
  engine::Color buttonTextColor{1, 1, 1, 1};
};

// One layout of the window.
struct PolicyWindow {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Image> window;
  engine::Ref<engine::Text> header;
  engine::Ref<engine::Text> body;
  engine::Ref<engine::Button> ok;
  engine::Ref<engine::Image> okImage;
  engine::Ref<engine::Text> okLabel;

  void ApplyStyle(const PolicyStyle& style) const;
};

class PolicyView final : public engine::Component {
 public:
  static constexpr const char* DEFAULT_LANGUAGE_CODE = "EN";
  static constexpr const char* LinkColor = "#0099ff";
  static constexpr const char* OkButtonName = "ButtonPolicyOk";

  // A policy window is up in the loaded scenes.
  static bool IsShown();

  PolicyView();

  void SetWindows(PolicyWindow landscape, PolicyWindow portrait);
  void SetTransition(engine::CanvasGroup* transitionCanvas, float transitionsDuration);

  // Builds and shows the window; the host then sets OnUserAcceptsPolicy.
  void Init(PolicyViewOrientation orientation, const PolicyStyle& viewStyle, const std::string& urlLink, DTextSource& textSource);
  // Called when OK is tapped; an OK before it is set does nothing.
  std::function<void()> OnUserAcceptsPolicy;

  const std::string& Language() const { return _language; }
  const PolicyWindow* Window() const { return _window; }

 protected:
  void Update() override;

 private:
  std::string ComposeBody(const std::string& urlLink, DTextSource& textSource) const;

  std::map<std::string, std::string> _SystemLanguagesToCodes;
  std::string _language = DEFAULT_LANGUAGE_CODE;
  PolicyWindow _windowLandscape;
  PolicyWindow _windowPortrait;
  const PolicyWindow* _window = nullptr;
  engine::Ref<engine::CanvasGroup> _transitionCanvas;
  float _transitionsDuration = 0.4f;
};

}  // namespace game
