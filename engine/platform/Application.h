#pragma once
// Facts about the running application that the game asks for.

#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  // A development build keeps developer options (start states, profile clearing) working.
  // Debug builds are development builds unless told otherwise.
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);

  // The operating system's name as SDL reports it ("Linux", "Windows", "Mac OS X", "iOS", "Android").
  static std::string PlatformName();

  // Opens an address (a web page, a local document) in the user's browser; false when nothing
  // could open it. Tests and headless runs put an opener of their own in its place.
  static bool OpenUrl(const std::string& url);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);

  // Asks the app to end after the current frame.
  static void Quit();
  static bool IsQuitRequested();
  static void ClearQuitRequest();

  // The screen should never dim or sleep while the game runs.
  static void SetKeepScreenOn(bool keepOn);
  static bool KeepScreenOn();

  // The name the player knows the application by (notification titles, the window).
  static const std::string& ProductName();
};

}  // namespace engine
