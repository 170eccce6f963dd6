/*
 * Checks how a balance is written in three digits and how a coin label follows the saved balance.
 * The format cases call the static formatter directly and need no app. The label cases put 40
 * coins in the save data, hand a text object to a viewer and then call Init, so the viewer starts
 * from 40. No scene object drives the viewer: the tests call UpdateMoney and OnDestroy themselves.
 */
#include "game/ui/widgets/MoneyViewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/DataManager.h"
#include "tests/support/TestApp.h"

namespace {

struct MoneyCase {
  int64_t value;
  const char* shown;
};
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.value; }

class MoneyLabelFormatTest : public ::testing::TestWithParam<MoneyCase> {};

// Digits past the third are cut, not rounded: 1999 gives 1.99K and 999999 stays 999K instead of
// becoming 1.00M. After T the suffixes go on with aa and ab, which is enough for the largest
// int64_t, and a negative balance shows as 0.
INSTANTIATE_TEST_SUITE_P(Balances, MoneyLabelFormatTest,
                         ::testing::Values(MoneyCase{0, "0"}, MoneyCase{999, "999"}, MoneyCase{1000, "1.00K"},
                                           MoneyCase{1999, "1.99K"}, MoneyCase{12345, "12.3K"}, MoneyCase{123456, "123K"},
                                           MoneyCase{999999, "999K"}, MoneyCase{1000000, "1.00M"}, MoneyCase{1234567, "1.23M"},
                                           MoneyCase{2147483646, "2.14B"}, MoneyCase{999999999999999, "999T"},
                                           MoneyCase{1000000000000000, "1.00aa"}, MoneyCase{1000000000000000000, "1.00ab"},
                                           MoneyCase{std::numeric_limits<int64_t>::max(), "9.22ab"}, MoneyCase{-5, "0"}));

TEST_P(MoneyLabelFormatTest, ShowsTheFirstThreeDigitsTruncatedWithTheMagnitudesSuffix) {
  EXPECT_EQ(game::MoneyViewer::FormatMoney(GetParam().value), GetParam().shown);
}

// A coin label bound to the save data's balance.
class MoneyViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("money", [](engine::Scene&) {});
    data = &game::DataManager::Instance();
    data->SetMoney(40);
    engine::GameObject* object = engine::CreateUiObject(app.ActiveScene(), "Coins");
    label = object->AddComponent<engine::Text>();
    viewer.SetMoneyText(label);
  }

  test::TestApp app;
  game::DataManager* data = nullptr;
  engine::Text* label = nullptr;
  game::MoneyViewer viewer;
};

TEST_F(MoneyViewerTest, CountsTowardEachNewBalanceUntilItArrives) {
  viewer.Init();
  EXPECT_EQ(label->GetText(), "40");
  data->AddMoney(1000);
  viewer.UpdateMoney();
  EXPECT_GT(viewer.ShownMoney(), 40);
  EXPECT_LT(viewer.ShownMoney(), 1040) << "one step at a time";
  // A hundred more steps are enough to cover the rest of the way from 40 to 1040, whatever the
  // first step covered.
  for (int frame = 0; frame < 100; ++frame) viewer.UpdateMoney();
  EXPECT_EQ(label->GetText(), "1.04K");
  viewer.OnDestroy();
}

TEST_F(MoneyViewerTest, StopsListeningOnceDestroyed) {
  viewer.Init();
  viewer.OnDestroy();
  viewer.OnDestroy();  // the screen's destruction may follow an earlier call
  data->AddMoney(500);
  for (int frame = 0; frame < 100; ++frame) viewer.UpdateMoney();
  EXPECT_EQ(label->GetText(), "40");
}

}  // namespace
