/*
 * Puts a UI object through its three moves and checks where it ends up, how opaque it is, whether
 * it blocks raycasts and which completions it reported. The fixture builds a canvas holding one
 * object with a canvas group and an AppearObject, whose callback records each finished slide.
 * Every case starts from the opposite end state, so a move that does nothing fails.
 */
#include "game/ui/widgets/AppearObject.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestApp.h"

namespace {

enum class Move { Appear, Hide, HideForce };

struct AppearCase {
  Move move;
  glm::vec2 position;
  float alpha;
  // What the callback received, in order: true after appearing, false after hiding, and nothing
  // for HideForce, which does not slide.
  std::vector<bool> completions;
  bool touches;
};
void PrintTo(const AppearCase& c, std::ostream* os) { *os << static_cast<int>(c.move); }

constexpr glm::vec2 Shown{0, 300};
constexpr glm::vec2 Hidden{0, 1200};

class AppearObjectTest : public ::testing::TestWithParam<AppearCase> {
 protected:
  void SetUp() override {
    app.LoadScene("appear", [](engine::Scene&) {});
    engine::GameObject* canvas = engine::CreateUiObject(app.ActiveScene(), "Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = engine::CreateUiObject("Title", &canvas->GetTransform());
    rect = object->GetComponent<engine::RectTransform>();
    group = object->AddComponent<engine::CanvasGroup>();
    appear = object->AddComponent<game::AppearObject>();
    appear->SetPositions(Shown, Hidden);
    appear->Init(0.5f, [this](bool shown) { completions.push_back(shown); });
  }

  test::TestApp app;
  engine::RectTransform* rect = nullptr;
  engine::CanvasGroup* group = nullptr;
  game::AppearObject* appear = nullptr;
  std::vector<bool> completions;
};

INSTANTIATE_TEST_SUITE_P(Moves, AppearObjectTest,
                         ::testing::Values(AppearCase{Move::Appear, Shown, 1.0f, {true}, true},
                                           AppearCase{Move::Hide, Hidden, 0.0f, {false}, false},
                                           AppearCase{Move::HideForce, Hidden, 0.0f, {}, false}));

TEST_P(AppearObjectTest, SlidesAndFadesOnRealTimeAndReportsOnlyRealSlides) {
  const bool showing = GetParam().move == Move::Appear;
  rect->SetAnchoredPosition(showing ? Hidden : Shown);
  group->SetAlpha(showing ? 0.0f : 1.0f);
  engine::Time::SetTimeScale(0.0f);  // the game clock stands still (an ad, the exit prompt)
  switch (GetParam().move) {
    case Move::Appear: appear->Appear(true, true); break;
    case Move::Hide: appear->Hide(true); break;
    case Move::HideForce: appear->HideForce(true); break;
  }
  // Slightly longer than the 0.5 s slide, so a slide driven by real time has ended. One driven by
  // the stopped game clock would still be at its start.
  app.RunFor(0.6f);
  // The time scale is global, so it is put back before the checks and does not leak into later
  // tests.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(rect->AnchoredPosition(), GetParam().position);
  EXPECT_EQ(appear->Alpha(), GetParam().alpha);
  EXPECT_EQ(completions, GetParam().completions);
  EXPECT_EQ(group->BlocksRaycasts(), GetParam().touches);
}

}  // namespace
