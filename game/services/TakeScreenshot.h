#pragma once
// A development tool on a camera: the F key (or TakeHiResShot) renders the camera into a PNG.
// Key captures are numbered files under the data directory's "TakeScreenshot" folder.

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class Camera;
}

namespace game {

class TakeScreenshot final : public engine::Component {
 public:
  int textureWidth = 512;
  int textureHeight = 512;
  std::string TEXTURE_PATH = "Textures/screenshot.png";  // under the data directory

  // Requests a capture to TEXTURE_PATH at the end of the current frame.
  void TakeHiResShot() { Request(TEXTURE_PATH); }
  int CountScreenShot() const { return countScreenShot; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request(const std::string& relativePath);
  engine::Routine CaptureAtEndOfFrame();

  engine::Camera* camera = nullptr;  // on the same object
  bool takeHiResShot = false;
  std::string _requestedPath;
  int countScreenShot = 0;
};

}  // namespace game
