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
}  // namespace

bool Application::IsDevelopmentBuild() { return development; }
void Application::SetDevelopmentBuild(bool value) { development = value; }
std::string Application::PlatformName() { return SDL_GetPlatform(); }
void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ClearQuitRequest() { quitRequested = false; }
void Application::SetKeepScreenOn(bool keepOn) { keepScreenOn = keepOn; }
bool Application::KeepScreenOn() { return keepScreenOn; }

const std::string& Application::ProductName() {
  static const std::string name = "Blade Isle";
  return name;
}

}  // namespace engine
