/*
 * Holds process-wide settings in file-local variables behind static methods. The quit and
 * keep-screen-on calls only record a wish; nothing here acts on it, so the code that runs the
 * application has to poll the matching getter.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

namespace engine {
namespace {
#ifdef NDEBUG
bool development = false;
#else
bool development = true;
#endif
bool quitRequested = false;
bool keepScreenOn = false;
std::function<bool(const std::string&)> urlOpener;
}  // namespace

bool Application::IsDevelopmentBuild() { return development; }
void Application::SetDevelopmentBuild(bool value) { development = value; }
std::string Application::PlatformName() { return SDL_GetPlatform(); }
bool Application::OpenUrl(const std::string& url) {
  // An installed opener replaces SDL entirely: its false is returned as is, with no second try.
  // Setting an empty function brings SDL back.
  if (urlOpener) return urlOpener(url);
  // SDL hands the address to the desktop's opener as one argument, never through a shell.
  return SDL_OpenURL(url.c_str()) == 0;
}
void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { urlOpener = std::move(opener); }
void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
// The request stays set until this call, however often it is read.
void Application::ClearQuitRequest() { quitRequested = false; }
void Application::SetKeepScreenOn(bool keepOn) { keepScreenOn = keepOn; }
bool Application::KeepScreenOn() { return keepScreenOn; }

const std::string& Application::ProductName() {
  static const std::string name = "Blade Isle";
  return name;
}

}  // namespace engine
