/*
 * Checks how ParseRichText turns marked-up text into runs of one colour and weight, a plain string
 * without the tags, and link ranges within that string. The first test compares runs case by case,
 * and the second cuts a link's text out of the plain string.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using engine::Color;

namespace {

struct ExpectedRun {
  std::string text;
  Color color;
  bool bold;
};

TEST(RichTextTest, TagsSplitTheTextIntoRunsOfOneLook) {
  const Color base{1, 1, 1, 1};
  const Color red{1, 0, 0, 1};
  const Color gold = {1, 215 / 255.0f, 0, 1};
  struct Case {
    const char* source;
    std::vector<ExpectedRun> runs;
  };
  // Closing a nested colour returns to the enclosing one, as c is red again after b. Size and
  // italic tags are dropped without starting a new run, so "big" and "it" join into "bigit", while
  // unknown tags and bad colours stay as text.
  const Case cases[] = {
      {"plain", {{"plain", base, false}}},
      {"a <color=#ff0000>red</color> b", {{"a ", base, false}, {"red", red, false}, {" b", base, false}}},
      {"<color=red>x</color>", {{"x", red, false}}},
      {"<color=\"#FFD700\">g</color>", {{"g", gold, false}}},
      {"<#ffd700>g</color>", {{"g", gold, false}}},
      {"<b>bold <#ff0000>both</color></b>", {{"bold ", base, true}, {"both", red, true}}},
      {"<color=red>a<color=#ffd700>b</color>c</color>", {{"a", red, false}, {"b", gold, false}, {"c", red, false}}},
      {"<size=40>big</size><i>it</i>", {{"bigit", base, false}}},
      {"1 < 2 <unknown> <color=nope>", {{"1 < 2 <unknown> <color=nope>", base, false}}},
      {"<color=#ff000080>half</color>", {{"half", {1, 0, 0, 128 / 255.0f}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const engine::RichText parsed = engine::ParseRichText(c.source, base);
    ASSERT_EQ(parsed.runs.size(), c.runs.size());
    for (size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(parsed.runs[i].text, c.runs[i].text);
      EXPECT_EQ(parsed.runs[i].bold, c.runs[i].bold);
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(parsed.runs[i].color[k], c.runs[i].color[k], 1e-4f);
    }
  }
}

TEST(RichTextTest, LinksKeepTheirTextAndReportTheirIds) {
  const engine::RichText parsed = engine::ParseRichText("Read the <link=\"policy\"><color=blue>policy</color></link> first",
                                                        Color(1));
  EXPECT_EQ(parsed.plain, "Read the policy first");
  ASSERT_EQ(parsed.links.size(), 1u);
  EXPECT_EQ(parsed.links[0].id, "policy");
  // The range counts characters of the plain text and excludes its end: "Read the " has 9, so the
  // link runs from 9 to 15.
  EXPECT_EQ(parsed.plain.substr(parsed.links[0].begin, parsed.links[0].end - parsed.links[0].begin), "policy");
}

}  // namespace
