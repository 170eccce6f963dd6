/*
 * Opens an SDL window with an OpenGL 3.3 core context and wraps the calls made on it afterwards.
 * Create does the steps that can fail, in a fixed order: video subsystem, driver check, GL
 * attributes, window, context, version check, swap interval. The SDL handles live in Impl, which
 * keeps SDL types out of the header, and the destructor gives them back in reverse order.
 */
#include <epoxy/gl.h>
// epoxy before SDL: SDL's GL headers must not define the GL names first.
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
  bool fullscreen = false;
};

Window::Window() : _impl(std::make_unique<Impl>()) {}

// Also runs for a half-built window when Create fails midway, hence the null checks. The context
// goes before its window, and the last call balances the one SDL_InitSubSystem that Create made
// for this object.
Window::~Window() {
  if (_impl->context) SDL_GL_DeleteContext(_impl->context);
  if (_impl->window) SDL_DestroyWindow(_impl->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Create(const WindowDef& def, std::string* error) {
  // The message is built before the caller's return destroys the partly made window, so
  // SDL_GetError still describes the failed step and not the cleanup.
  auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("Cannot open a display: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display server SDL falls back to a driver that draws nowhere: a window nobody can
  // see is no window, unless that driver was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!def.hidden && (driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    // No Window exists yet whose destructor would do this, so the subsystem is shut down by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "Cannot open a display: no display server is running";
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window->_impl->window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                           def.height, flags);
  if (!window->_impl->window) return fail("Cannot open a window");
  window->_impl->fullscreen = def.fullscreen;
  window->_impl->context = SDL_GL_CreateContext(window->_impl->window);
  if (!window->_impl->context) return fail("Cannot create an OpenGL 3.3 context");
  // Needs the context that SDL_GL_CreateContext has just made current. The version is ten times
  // the major number plus the minor, so 3.3 reads as 33 and 3.2, as 32, is refused.
  if (epoxy_gl_version() < 33) {
    if (error) *error = "OpenGL 3.3 is not available (found " + std::to_string(epoxy_gl_version()) + ")";
    return nullptr;
  }
  // SDL_GL_SetSwapInterval returns 0 on success. When the driver refuses both intervals, vsync
  // stays false and VsyncEnabled() reports what was obtained, not what was asked for.
  if (def.vsync) {
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    window->_impl->vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  Log::Info("Window " + std::to_string(def.width) + "x" + std::to_string(def.height) + ", " + window->Description());
  return window;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(_impl->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(_impl->window, &size.x, &size.y);
  return size;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_impl->window); }

void Window::ToggleFullscreen() {
  _impl->fullscreen = !_impl->fullscreen;
  SDL_SetWindowFullscreen(_impl->window, _impl->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const { return _impl->fullscreen; }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_impl->window, title.c_str()); }

uint32_t Window::Id() const { return SDL_GetWindowID(_impl->window); }

bool Window::VsyncEnabled() const { return _impl->vsync; }

std::string Window::Description() const {
  auto text = [](GLenum name) {
    // glGetString gives null when it fails, for example without a current context, and a
    // std::string must not be built from null.
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    return std::string(value ? value : "?");
  };
  return "OpenGL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

}  // namespace engine
