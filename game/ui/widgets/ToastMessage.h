#pragma once
// The toast entry point for the whole game: shows a message on the scene's toast panel, or
// nothing when the scene has none.

#include <string>

namespace game {

class CustomToast;

class ToastMessage {
 public:
  static void ShowCustom(const std::string& message);
  // The scene's toast panel (the first found, remembered until it is gone), or nullptr.
  static CustomToast* Current();
};

}  // namespace game
