/*
 * Opens a window with its OpenGL renderer, connects the renderer to the engine and its UI, and
 * saves the last frame as a PNG on request.
 */
#include "app/Display.h"

#include <cstdlib>
#include <iostream>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"

namespace app {

std::unique_ptr<Display> OpenDisplay(engine::Engine& engine, bool offscreen, std::optional<glm::ivec2> size, std::string& error) {
  // Off screen is EGL on Mesa: no display server needed. An explicit choice in the environment wins.
  if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto display = std::make_unique<Display>();
  engine::WindowDef def;
  def.hidden = offscreen;
  if (size) {
    def.width = size->x;
    def.height = size->y;
  }
  display->window = engine::Window::Create(def, &error);
  if (!display->window) return nullptr;
  display->renderer = std::make_unique<engine::GlRenderer>(*display->window);
  // Returning here destroys the half-built display, and the engine has not been given its renderer
  // yet.
  if (!display->renderer->Valid()) {
    error = "the OpenGL renderer could not start on " + display->window->Description();
    return nullptr;
  }
  display->renderer->SetUiSource([&engine](engine::UiDrawList& list) { engine.System<engine::UiSystem>().BuildDrawList(list); });
  // The engine gets a plain pointer while the Display keeps ownership, so the caller must hold on
  // to the Display for as long as the engine draws.
  engine.SetRenderer(display->renderer.get());
  return display;
}

bool WriteScreenshot(engine::Renderer& renderer, const std::filesystem::path& file) {
  if (renderer.CapturePng(file.string())) return true;
  std::cerr << "bladeisle: could not write the screenshot " << file << "\n";
  return false;
}

}  // namespace app
