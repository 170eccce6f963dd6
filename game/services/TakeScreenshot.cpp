/*
 * Renders the camera on the same object into a PNG at the end of a frame. Requests store their
 * path first and start a routine only if none is waiting; the routine reads the path when it
 * resumes.
 */
#include "game/services/TakeScreenshot.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

void TakeScreenshot::Awake() { camera = GetComponent<engine::Camera>(); }

void TakeScreenshot::Update() {
  if (!engine::Engine::Current().GetInput().GetKeyDown(engine::Key::F)) return;
  // Counted before use, so the first file is screenshot_1.png; a new component starts again at 1.
  ++countScreenShot;
  Request("TakeScreenshot/screenshot_" + std::to_string(countScreenShot) + ".png");
}

void TakeScreenshot::Request(const std::string& relativePath) {
  _requestedPath = relativePath;
  if (takeHiResShot) return;  // one capture per frame, the last request wins
  takeHiResShot = true;
  StartRoutine(CaptureAtEndOfFrame());
}

engine::Routine TakeScreenshot::CaptureAtEndOfFrame() {
  co_await engine::EndOfFrame();
  // Cleared before the capture, so a failed one does not block the next request.
  takeHiResShot = false;
  const auto path = engine::DataDirectory::Path() / _requestedPath;
  // With an error code, a folder that cannot be made does not throw out of the routine.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  engine::Renderer* renderer = engine::Engine::Current().GetRenderer();
  if (!camera || !renderer || !renderer->CaptureCameraPng(*camera, textureWidth, textureHeight, path.string())) {
    engine::Log::Error("Screenshot not taken: nothing draws this camera (" + path.string() + ")");
    co_return;
  }
  engine::Log::Info("Took screenshot to: " + path.string());
}

}  // namespace game
