// Frames per second of a full level drawn off screen at a phone's 720 x 1280, and the time from
// opening the window to the first presented frame. Needs a GL context (SDL_VIDEODRIVER=offscreen
// is set here when nothing else is chosen).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "tests/support/RenderScenes.h"
#include "tests/support/TestApp.h"

namespace {

const engine::WindowDef kPhone{.title = "bench", .width = 720, .height = 1280, .vsync = false};

void UseOffscreenDriver() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

void BM_RenderFullLevel(benchmark::State& state) {
  UseOffscreenDriver();
  std::string error;
  auto window = engine::Window::Create(kPhone, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  test::TestApp app;
  engine::GlRenderer renderer(*window, {.shadowMapSize = static_cast<int>(state.range(0))});
  const glm::vec2 size = window->DrawableSize();
  renderer.SetUiSource([size](engine::UiDrawList& list) { list = test::MakeHudList(size); });
  app.LoadScene("level", [](engine::Scene& scene) { test::BuildRenderLevel(scene); });
  app.GetEngine().SetRenderer(&renderer);
  app.Step(10);  // uploads, atlases and particles under way before timing
  renderer.WaitForGpu();
  for (auto _ : state) {
    app.Step();
    renderer.WaitForGpu();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = renderer.LastStats().drawCalls + renderer.LastStats().uiDrawCalls;
  if (const char* dir = std::getenv("BLADEISLE_RENDER_SHOTS")) {
    renderer.CapturePng(std::string(dir) + "/bench_level_" + std::to_string(state.range(0)) + ".png");
  }
  app.GetEngine().SetRenderer(nullptr);
}
BENCHMARK(BM_RenderFullLevel)->Arg(1024)->Arg(0)->ArgName("shadowMap")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowToFirstFrame(benchmark::State& state) {
  UseOffscreenDriver();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    auto window = engine::Window::Create(kPhone, &error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    test::TestApp app;
    engine::GlRenderer renderer(*window);
    app.LoadScene("level", [](engine::Scene& scene) { test::BuildRenderLevel(scene); });
    renderer.SetUiSource([](engine::UiDrawList& list) { list = test::MakeHudList({720, 1280}); });
    app.GetEngine().SetRenderer(&renderer);
    app.Step();
    renderer.WaitForGpu();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    app.GetEngine().SetRenderer(nullptr);
  }
}
BENCHMARK(BM_WindowToFirstFrame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
