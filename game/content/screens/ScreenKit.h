#pragma once
// The pieces the code-built screens are made of, in one look: a dimmed backdrop, rounded panels,
// labels, rounded buttons and a loading bar. Sizes are canvas units on the 1080 x 1920 reference.

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game::kit {

inline const engine::Color BackdropColor{0.03f, 0.05f, 0.10f, 0.80f};
inline const engine::Color PanelColor{0.12f, 0.15f, 0.24f, 0.96f};
inline const engine::Color TitleColor{1.00f, 0.82f, 0.30f, 1.0f};
inline const engine::Color TextColor{0.94f, 0.95f, 0.98f, 1.0f};
inline const engine::Color PlayColor{0.26f, 0.74f, 0.36f, 1.0f};
inline const engine::Color SecondaryColor{0.36f, 0.40f, 0.52f, 1.0f};
inline const engine::Color BarBackColor{0.20f, 0.24f, 0.34f, 1.0f};
inline const engine::Color BarFillColor{0.98f, 0.72f, 0.20f, 1.0f};
inline const engine::Color AccentColor{0.98f, 0.56f, 0.16f, 1.0f};
inline const engine::Color VideoColor{0.20f, 0.55f, 0.95f, 1.0f};
inline const engine::Color CardColor{0.17f, 0.21f, 0.33f, 0.94f};
inline const engine::Color AlertColor{0.92f, 0.20f, 0.22f, 1.0f};
inline const engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

inline constexpr float TitleSize = 120.0f;
inline constexpr float HeadingSize = 84.0f;
inline constexpr float BodySize = 60.0f;
inline constexpr float ButtonTextSize = 68.0f;
inline constexpr float SmallSize = 44.0f;

// The game's own icons beside the engine's stock sprites: "gear", "wheel", "sword" and "video".
void RegisterIcons();
// A dictionary text in the current language, for texts the screens compose at run time.
std::string Local(const std::string& key);

// The text of a static label: a dictionary key that the label's own DLocalizeMe looks up when
// it starts, drawn bold or not.
struct TextKey {
  std::string key;
  bool bold = false;
};
inline TextKey Bold(std::string key) { return {std::move(key), true}; }
// Gives a label its DLocalizeMe for `text`.
void Localize(engine::Text& label, const TextKey& text);

// A root object of a screen that fills its parent; under `parent` (nullptr: the active scene).
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);
// A full-screen dark translucent image that also catches presses meant for what lies below.
engine::GameObject* Backdrop(engine::GameObject& parent);
// A rounded panel of `size` centred `offset` away from the parent's centre.
engine::GameObject* Panel(engine::GameObject& parent, glm::vec2 size, glm::vec2 offset = {0, 0});
// A one-line label centred `offset` away from the parent's centre.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                    glm::vec2 offset, const engine::Color& color = TextColor, glm::vec2 size = {960, 180});
// The same label showing the dictionary text of a key.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const TextKey& text, float fontSize, glm::vec2 offset,
                    const engine::Color& color = TextColor, glm::vec2 size = {960, 180});
// A rounded fill on `object` that never catches presses.
engine::Image* RoundedFill(engine::GameObject& object, const engine::Color& color, float radius);
// A rounded button with a centred bold caption.
engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 size,
                            glm::vec2 offset, const engine::Color& color = PlayColor);
// The same button captioned with the dictionary text of a key.
engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const TextKey& caption, glm::vec2 size,
                            glm::vec2 offset, const engine::Color& color = PlayColor);
// A sprite (or a round dot when `sprite` is "circle") that never catches presses.
engine::Image* Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
                    glm::vec2 offset, const engine::Color& color = White);
// A rounded card button with nothing on it yet; the caller lays out its content.
engine::Button* CardButton(engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 offset,
                           const engine::Color& color = CardColor);
// An on/off switch: a rounded track that turns green with its knob on the right while on.
engine::Toggle* Switch(engine::GameObject& parent, const std::string& name, glm::vec2 offset);
// A horizontal bar from 0 to 1 that only code moves.
engine::Slider* LoadingBar(engine::GameObject& parent, glm::vec2 size, glm::vec2 offset);

}  // namespace game::kit
