// Frames per second of a full level drawn off screen at a phone's 720 x 1280 (a built scene,
// and the real game's crowded bonus round with its HUD, tags, rings and effects), the time from
// opening the window to the first presented frame, and the text path in Japanese: the menu's
// first frame with an empty glyph cache (every character rasterised in that frame) and a steady
// frame of a screen full of text. Needs a GL context (SDL_VIDEODRIVER=offscreen
// is set here when nothing else is chosen).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Window.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/progression/DataManager.h"
#include "game/session/SwordsGame.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMenu.h"
#include "tests/support/RealGame.h"
#include "tests/support/RenderScenes.h"
#include "tests/support/TestApp.h"

namespace {

const engine::WindowDef Phone{.title = "bench", .width = 720, .height = 1280, .vsync = false};

double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void UseOffscreenDriver() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

// An off-screen window of a phone's size; null, with the benchmark marked skipped, when no GL
// context can be had.
std::unique_ptr<engine::Window> OpenPhoneWindow(benchmark::State& state) {
  UseOffscreenDriver();
  std::string error;
  auto window = engine::Window::Create(Phone, &error);
  if (!window) state.SkipWithError(error.c_str());
  return window;
}

// The timed part every frame benchmark shares: whole frames, each waited for on the GPU, then
// the frame rate and draw calls as counters and, when BLADEISLE_RENDER_SHOTS names a folder,
// a picture of the last frame.
void MeasureFrames(benchmark::State& state, test::TestApp& app, engine::GlRenderer& renderer, const std::string& shot) {
  renderer.WaitForGpu();
  const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (auto _ : state) {
    app.Step();
    renderer.WaitForGpu();
  }
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const double mainMs = (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart) * 1000.0 / frames;
  const double processMs = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart) * 1000.0 / frames;
  const engine::RenderStats& stats = renderer.LastStats();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = stats.drawCalls + stats.uiDrawCalls;
  state.counters["shadowDraws"] = stats.shadowDrawCalls;
  state.counters["uiDraws"] = stats.uiDrawCalls;
  state.counters["tris"] = stats.triangles;
  state.counters["views"] = stats.views;
  state.counters["particles"] = stats.particles;
  // CPU a frame: the main thread's (game update, GL calls, vertex work) and every other thread's
  // (the software rasteriser's), so a loaded machine's wall time can be read against them.
  state.counters["mainCpuMs"] = mainMs;
  state.counters["rasterCpuMs"] = processMs - mainMs;
  if (const char* dir = std::getenv("BLADEISLE_RENDER_SHOTS")) renderer.CapturePng(std::string(dir) + "/" + shot + ".png");
}

void BM_RenderFullLevel(benchmark::State& state) {
  auto window = OpenPhoneWindow(state);
  if (!window) return;
  test::TestApp app;
  engine::GlRenderer renderer(*window, {.shadowMapSize = static_cast<int>(state.range(0))});
  const glm::vec2 size = window->DrawableSize();
  renderer.SetUiSource([size](engine::UiDrawList& list) { list = test::MakeHudList(size); });
  app.LoadScene("level", [](engine::Scene& scene) { test::BuildRenderLevel(scene); });
  app.GetEngine().SetRenderer(&renderer);
  app.Step(10);  // uploads, atlases and particles under way before timing
  MeasureFrames(state, app, renderer, "bench_level_" + std::to_string(state.range(0)));
  app.GetEngine().SetRenderer(nullptr);
}
BENCHMARK(BM_RenderFullLevel)->Arg(1024)->Arg(0)->ArgName("shadowMap")->Unit(benchmark::kMillisecond)->UseRealTime();

bool MenuIsUp() {
  if (!game::GUIController::IsAwake()) return false;
  const auto* menu = game::GUIController::Instance().FoundScreen<game::ScreenMenu>();
  return menu && menu->IsShowed();
}

// The whole frame of the game (update and draw) in the first bonus round, the most crowded
// level: twelve fighters with their tags and rings, the spinning player, the HUD.
void BM_RealBonusRoundFrame(benchmark::State& state) {
  auto window = OpenPhoneWindow(state);
  if (!window) return;
  constexpr int FirstBonusLevel = 4;
  test::TestApp app;
  engine::GlRenderer renderer(*window);
  renderer.SetUiSource([&app](engine::UiDrawList& list) { app.GetEngine().System<engine::UiSystem>().BuildDrawList(list); });
  app.GetEngine().SetRenderer(&renderer);
  test::BootRealGame(app, 1);
  if (!app.StepUntil(MenuIsUp, 60 * 30)) return state.SkipWithError("the menu never showed");
  game::DataManager::Instance().SetIdLevel(FirstBonusLevel);
  game::SwordsGame::Instance().Restart();
  if (!app.StepUntil([&] { return app.ActiveScene().Name() == "loading"; }, 60 * 10)) {
    return state.SkipWithError("the level did not reload");
  }
  if (!app.StepUntil(MenuIsUp, 60 * 30)) return state.SkipWithError("the bonus level's menu never showed");
  // The menu fades in over the loading screen, and the placeholder advertisement of a level's
  // start may cover it: close that, then press play as soon as it can be pressed.
  auto& ui = app.GetEngine().System<engine::UiSystem>();
  const auto pressPlay = [&ui] {
    if (engine::Button* close = ui.FindButton("CloseButton")) ui.Click(*close);
    engine::Button* play = ui.FindButton("ButtonPlay");
    return play && ui.Click(*play);
  };
  if (!app.StepUntil(pressPlay, 60 * 10)) return state.SkipWithError("the play button could not be pressed");
  app.Step(90);  // the rings walk in, the spin and its particles are under way
  MeasureFrames(state, app, renderer, "bench_bonus_round");
  app.GetEngine().SetRenderer(nullptr);
}
// The same two seconds of the round every run (the game runs on a virtual clock), so runs and
// binaries compare frame for frame.
BENCHMARK(BM_RealBonusRoundFrame)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowToFirstFrame(benchmark::State& state) {
  UseOffscreenDriver();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    auto window = engine::Window::Create(Phone, &error);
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

void ClearGlyphCaches() {
  engine::Font::Regular().Atlas().Clear();
  engine::Font::Bold().Atlas().Clear();
}

size_t CachedGlyphs() { return engine::Font::Regular().Atlas().GlyphCount() + engine::Font::Bold().Atlas().GlyphCount(); }

void BM_JapaneseMenuFirstFrame(benchmark::State& state) {
  auto window = OpenPhoneWindow(state);
  if (!window) return;
  engine::SystemLanguage::SetOverride("JA");
  {
    test::TestApp app;
    test::BootRealGame(app, 3);
    engine::GlRenderer renderer(*window);
    engine::Engine& engine = app.GetEngine();
    renderer.SetUiSource([&engine](engine::UiDrawList& list) { engine.System<engine::UiSystem>().BuildDrawList(list); });
    if (!app.StepUntil(MenuIsUp, 60 * 30)) return state.SkipWithError("the menu never showed");  // undrawn
    engine.SetRenderer(&renderer);
    app.Step();
    renderer.WaitForGpu();
    const bool emptyCache = state.range(0) != 0;
    for (auto _ : state) {
      if (emptyCache) ClearGlyphCaches();
      app.Step();
      renderer.WaitForGpu();
    }
    state.counters["glyphs"] = static_cast<double>(CachedGlyphs());
    if (const char* dir = std::getenv("BLADEISLE_RENDER_SHOTS")) renderer.CapturePng(std::string(dir) + "/bench_menu_jp.png");
    engine.SetRenderer(nullptr);
  }
  engine::SystemLanguage::SetOverride("");
}
// Against the same frame with every glyph cached, the difference is what rasterising costs.
BENCHMARK(BM_JapaneseMenuFirstFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("emptyGlyphCache")
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A page of wrapped Japanese and Chinese text filling the screen, about 1,500 characters.
void BM_FullScreenTextPage(benchmark::State& state) {
  auto window = OpenPhoneWindow(state);
  if (!window) return;
  test::TestApp app;
  engine::GlRenderer renderer(*window);
  std::string page;
  for (int paragraph = 0; paragraph < 16; ++paragraph) {
    page +=
        "刀の島へようこそ！止まると剣を振るよ。敵をたおしてコインを集め、武器とスキンをアンロックしよう。"
        "欢迎来到刀锋岛！停下来就会挥剑，击败敌人，收集金币。\n";
  }
  renderer.SetUiSource([&page](engine::UiDrawList& list) {
    engine::UiDrawCommand command;
    engine::UiTextCommand text;
    text.rect = {{20, 20}, {700, 1260}};
    text.runs = {{page, {1, 1, 1, 1}, false}};
    text.fontSize = 24;
    text.align = engine::UiTextAlign::UpperLeft;
    command.text = text;
    list.commands = {command};
  });
  app.LoadScene("empty", [](engine::Scene&) {});
  app.GetEngine().SetRenderer(&renderer);
  app.Step(3);
  MeasureFrames(state, app, renderer, "bench_text_page");
  state.counters["glyphs"] = static_cast<double>(CachedGlyphs());
  app.GetEngine().SetRenderer(nullptr);
}
BENCHMARK(BM_FullScreenTextPage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
