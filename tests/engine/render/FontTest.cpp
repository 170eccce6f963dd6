#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"

namespace {

using engine::Font;
using engine::UiTextAlign;
using engine::UiTextRun;

TEST(FontTest, MeasuresLatinAndCyrillicAndFallsBackForMissingGlyphs) {
  const Font& font = Font::Regular();
  ASSERT_TRUE(font.IsValid());
  EXPECT_FLOAT_EQ(font.Measure("", 36), 0);
  EXPECT_NEAR(font.Measure("HHHH", 36), 4 * font.Measure("H", 36), 1e-3);
  EXPECT_NEAR(font.Measure("HH", 72), 2 * font.Measure("HH", 36), 1e-3) << "widths scale with the size";
  EXPECT_GT(font.Measure("Привет", 36), font.Measure("П", 36) * 4);
  EXPECT_NEAR(font.Measure("one\nlonger line", 36), font.Measure("longer line", 36), 1e-3) << "the widest line";
  EXPECT_EQ(font.Resolve(0x4E2D), static_cast<uint32_t>('?')) << "no CJK in DejaVu Sans";
  EXPECT_GT(Font::Bold().Measure("Bold", 36), font.Measure("Bold", 36));

  std::string error;
  EXPECT_EQ(Font::Load("/nonexistent.ttf", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent.ttf"), std::string::npos);
}

TEST(FontTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(engine::DecodeUtf8("Aё€"), (std::vector<uint32_t>{'A', 0x451, 0x20AC}));
  EXPECT_EQ(engine::DecodeUtf8("a\xFF" "b"), (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
  EXPECT_EQ(engine::DecodeUtf8("\xD0"), (std::vector<uint32_t>{0xFFFD})) << "cut off in the middle";
}

TEST(FontTest, AtlasHoldsEveryCharacterTheGameWrites) {
  const engine::FontAtlas& atlas = Font::Regular().Atlas();
  for (uint32_t c : engine::DecodeUtf8("Az09!?€ÄéßАЯаяЁёЇїҐґ—…")) {
    const engine::AtlasGlyph* glyph = atlas.Find(c);
    ASSERT_NE(glyph, nullptr) << "U+" << std::hex << c;
    EXPECT_GT(glyph->size.x, 0);
    EXPECT_LE(glyph->uvMax.y, 1.0f);
  }
}

// Titles and buttons are set in the display face in both languages of the dictionary.
TEST(FontTest, TheDisplayFaceCoversLatinAndCyrillic) {
  const Font& display = Font::Bold();
  ASSERT_TRUE(display.IsValid());
  std::string missing;
  const auto check = [&](uint32_t first, uint32_t last) {
    for (uint32_t c = first; c <= last; ++c) {
      if (display.Resolve(c) != c) missing += " U+" + std::to_string(c);
    }
  };
  check(0x20, 0x7E);    // ASCII
  check(0x410, 0x44F);  // А to я
  check(0x401, 0x401);  // Ё
  check(0x451, 0x451);  // ё
  EXPECT_EQ(missing, "");
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines) {
  const float size = 20;
  const std::vector<UiTextRun> runs{{"The quick brown fox ", {1, 0, 0, 1}, false}, {"jumps over Ленивую собаку", {0, 1, 0, 1}, true}};
  const float width = Font::Regular().Measure("The quick brown", size) + 1;
  const engine::TextLayout wrapped = engine::LayoutText(runs, {size, width, 1});
  ASSERT_GT(wrapped.LineCount(), 2);
  for (float line : wrapped.lineWidths) EXPECT_LE(line, width);
  EXPECT_NEAR(wrapped.lineWidths[0], Font::Regular().Measure("The quick brown", size), 0.5f) << "trailing space not counted";
  const auto firstOfLineTwo = std::find_if(wrapped.glyphs.begin(), wrapped.glyphs.end(), [](auto& g) { return g.line == 1; });
  ASSERT_NE(firstOfLineTwo, wrapped.glyphs.end());
  EXPECT_EQ(firstOfLineTwo->codepoint, static_cast<uint32_t>('f')) << "the space that wrapped is dropped";
  EXPECT_LT(firstOfLineTwo->pen.x, 1.0f);
  EXPECT_EQ(wrapped.glyphs.back().color, engine::Color(0, 1, 0, 1)) << "runs keep their look across lines";
  EXPECT_TRUE(wrapped.glyphs.back().bold);

  const engine::TextLayout longWord = engine::LayoutText({{"Supercalifragilistic", {1, 1, 1, 1}, false}}, {size, 60, 1});
  EXPECT_GT(longWord.LineCount(), 1);
  for (float line : longWord.lineWidths) EXPECT_LE(line, 60);

  const engine::TextLayout lines = engine::LayoutText({{"a\n\nb", {1, 1, 1, 1}, false}}, {size, 0, 1});
  EXPECT_EQ(lines.LineCount(), 3);
  EXPECT_NEAR(lines.glyphs[1].pen.y - lines.glyphs[0].pen.y, 2 * lines.lineHeight, 1e-3);
}

TEST(TextLayoutTest, AlignsInTheBoxAndShrinksToFit) {
  const std::vector<UiTextRun> runs{{"Hi", {1, 1, 1, 1}, false}};
  const float textWidth = Font::Regular().Measure("Hi", 30);
  const glm::vec2 box{200, 100};
  struct Case {
    UiTextAlign align;
    float left;
  };
  const Case cases[] = {{UiTextAlign::UpperLeft, 0}, {UiTextAlign::MiddleCenter, (200 - textWidth) / 2}, {UiTextAlign::LowerRight, 200 - textWidth}};
  for (const Case& c : cases) {
    const engine::TextLayout layout = engine::LayoutTextInBox(runs, 30, box, c.align, true);
    EXPECT_NEAR(layout.glyphs.front().pen.x, c.left, 1.0f) << static_cast<int>(c.align);
  }
  const engine::TextLayout lower = engine::LayoutTextInBox(runs, 30, box, UiTextAlign::LowerLeft, true);
  EXPECT_NEAR(lower.glyphs.front().pen.y + Font::Regular().Descent(30), 100, 0.5f);

  EXPECT_FLOAT_EQ(engine::FitFontSize(runs, 30, box, true), 30) << "fits already";
  const std::vector<UiTextRun> longRuns{{"A much longer label that cannot fit", {1, 1, 1, 1}, false}};
  const float fitted = engine::FitFontSize(longRuns, 40, {150, 40}, false);
  EXPECT_LT(fitted, 40);
  EXPECT_LE(Font::Regular().Measure(longRuns[0].text, fitted), 150.5f);

  // Wrapped into a tall, narrow box, two words fit as two lines only once the longer one fits
  // a line whole: a word cut across lines does not count as fitting.
  const std::vector<UiTextRun> twoWords{{"NO ADVERTISING", {1, 1, 1, 1}, false}};
  const float wrapped = engine::FitFontSize(twoWords, 40, {120, 110}, true);
  EXPECT_LE(Font::Regular().Measure("ADVERTISING", wrapped), 120.5f);
  const engine::TextLayout lines = engine::LayoutText(twoWords, {wrapped, 120, 1.0f});
  EXPECT_FALSE(lines.wordCut);
  EXPECT_EQ(lines.LineCount(), 2);
}

TEST(SpriteLibraryTest, BuiltInSpritesArePaintedAndGameSpritesCanBeAdded) {
  for (const char* name : {"coin", "star", "lock", "arrow", "circle", "skull", "crown"}) {
    const engine::PixelImage image = engine::SpriteLibrary::Paint(name, 32);
    ASSERT_EQ(image.width, 32) << name;
    EXPECT_GT(image.At(16, 16).a, 0.5f) << name << " is drawn in the middle";
    EXPECT_LT(image.At(0, 0).a, 0.1f) << name << " leaves its corner clear";
  }
  EXPECT_TRUE(engine::SpriteLibrary::Paint("no such sprite", 32).Empty());

  const uint64_t before = engine::SpriteLibrary::Version();
  engine::SpriteLibrary::Register("test-square", [](glm::vec2) { return engine::Color(0, 1, 0, 1); });
  EXPECT_NE(engine::SpriteLibrary::Version(), before) << "backends repaint their atlas";
  EXPECT_TRUE(engine::SpriteLibrary::Has("test-square"));
  EXPECT_EQ(engine::SpriteLibrary::Paint("test-square", 4).At(0, 0), engine::Color(0, 1, 0, 1));
}

}  // namespace
