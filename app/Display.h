#pragma once
// A window with its GL renderer, drawing the scenes and the screen UI, for the desktop game
// and for headless runs that want a picture (off screen).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"

namespace engine {
class Engine;
}

namespace app {

struct Display {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GlRenderer> renderer;
};

// Opens the window and makes it the engine's renderer; null and a reason when it cannot.
// `size` (points) replaces the default window size when given.
std::unique_ptr<Display> OpenDisplay(engine::Engine& engine, bool offscreen, std::optional<glm::ivec2> size, std::string& error);

// Writes the last frame as a PNG; false (and a line on stderr) when it cannot.
bool WriteScreenshot(engine::Renderer& renderer, const std::filesystem::path& file);

}  // namespace app
