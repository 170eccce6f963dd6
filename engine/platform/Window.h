#pragma once
// The desktop window with its OpenGL 3.3 core context (SDL2 + libepoxy). Works without a display
// under SDL_VIDEODRIVER=offscreen (EGL). One per process; the renderer draws into it.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

struct WindowDef {
  std::string title = "Blade Isle";
  int width = 540;  // window units (points); a phone's portrait shape
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  bool fullscreen = false;
  bool hidden = false;
};

class Window {
 public:
  // Null with `error` set (one line for the player) when no display or GL context can be had.
  static std::unique_ptr<Window> Create(const WindowDef& def = {}, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 Size() const;          // window units
  glm::ivec2 DrawableSize() const;  // pixels of the GL back buffer
  void SwapBuffers();
  void ToggleFullscreen();
  bool IsFullscreen() const;
  void SetTitle(const std::string& title);
  // SDL's id of the window, to route window events.
  uint32_t Id() const;
  bool VsyncEnabled() const;
  // "OpenGL 4.5 (Core Profile) Mesa ..., llvmpipe" and the like, for the log.
  std::string Description() const;

 private:
  Window();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
