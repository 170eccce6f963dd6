/*
 * Presses the F key twice through the engine's input and checks that two numbered, non-empty PNG
 * files and the matching log line come out. It needs a real GL window and renderer, so it skips
 * itself where no context can be made.
 */
#include "game/services/TakeScreenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "tests/support/TestApp.h"

namespace {

TEST(TakeScreenshotTest, TheFKeyWritesNumberedPngsOfTheCamera) {
  // SDL reads this variable when its video part starts, so it has to be set before the window is
  // created.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto window = engine::Window::Create({.title = "shot", .width = 64, .height = 64, .vsync = false}, &error);
  if (!window) GTEST_SKIP() << "no GL context: " << error;
  test::TestApp app;
  engine::GlRenderer renderer(*window, {.present = false});
  app.GetEngine().SetRenderer(&renderer);
  game::TakeScreenshot* tool = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) {
    engine::GameObject* camera = scene.CreateObject("Camera");
    camera->AddComponent<engine::Camera>();
    tool = camera->AddComponent<game::TakeScreenshot>();
  });
  engine::LogCapture log;
  for (int shot = 0; shot < 2; ++shot) {
    app.GetEngine().GetInput().SetKey(engine::Key::F, true);
    app.Step();
    // The key is released for a frame so that the next round is a new press.
    app.GetEngine().GetInput().SetKey(engine::Key::F, false);
    app.Step();
  }
  const auto folder = app.DataDir() / "TakeScreenshot";
  EXPECT_EQ(tool->CountScreenShot(), 2);
  EXPECT_GT(std::filesystem::file_size(folder / "screenshot_1.png"), 0u);
  EXPECT_GT(std::filesystem::file_size(folder / "screenshot_2.png"), 0u);
  EXPECT_TRUE(log.Contains("Took screenshot to: " + (folder / "screenshot_2.png").string()));
  // The renderer is declared after the app and is destroyed first, so the engine must let go of it
  // here.
  app.GetEngine().SetRenderer(nullptr);
}

}  // namespace
