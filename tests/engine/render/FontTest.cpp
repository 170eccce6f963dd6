/*
 * Checks the text path from font to layout, and the painted sprites. Code points are decoded from
 * UTF-8, resolved to a glyph in the font or its fallback, rasterized into atlas pages and placed
 * on lines by the layout. The atlas tests replace the rasterizer with a counting one to see when
 * glyphs are made, reused or evicted. The layout tests derive their box widths from measured text,
 * so they hold no glyph widths of their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"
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
  // Resolve returns the code point itself when some font can draw it, and "?" when none can.
  EXPECT_EQ(font.Resolve(0x4E2D), 0x4E2Du) << "Chinese from the fallback font";
  EXPECT_EQ(font.Resolve(0x30B2), 0x30B2u) << "katakana from the fallback font";
  EXPECT_GT(font.Measure("中文", 36), font.Measure("H", 36)) << "measured with the fallback's advances";
  EXPECT_EQ(font.Resolve(0x10FFFD), static_cast<uint32_t>('?')) << "in no font";
  EXPECT_GT(Font::Bold().Measure("Bold", 36), font.Measure("Bold", 36));

  std::string error;
  // A failed load returns null and names the path in the error text.
  EXPECT_EQ(Font::Load("/nonexistent.ttf", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent.ttf"), std::string::npos);
}

TEST(FontTest, DecodesUtf8AndReplacesBrokenBytes) {
  // One character each of one, two and three bytes.
  EXPECT_EQ(engine::DecodeUtf8("Aё€"), (std::vector<uint32_t>{'A', 0x451, 0x20AC}));
  // The literal is split because a hex escape takes in every hex digit after it: "\xFFb" would be
  // read as one escape, not as a byte and a letter.
  EXPECT_EQ(engine::DecodeUtf8("a\xFF"
                               "b"),
            (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
  // 0xD0 opens a two-byte sequence whose second byte is missing, and the decoder yields one
  // replacement character for it.
  EXPECT_EQ(engine::DecodeUtf8("\xD0"), (std::vector<uint32_t>{0xFFFD})) << "cut off in the middle";
}

TEST(FontTest, AtlasDrawsEveryScriptTheGameWrites) {
  engine::FontAtlas& atlas = Font::Regular().Atlas();
  for (uint32_t c : engine::DecodeUtf8("Az09!?€ÄéßãçõАЯаяЁёЇїҐґ—…中文日本語ひらがなカタカナ。！")) {
    const engine::AtlasGlyph* glyph = atlas.Glyph(c);
    ASSERT_NE(glyph, nullptr) << "U+" << std::hex << c;
    EXPECT_GT(glyph->size.x, 0);
    EXPECT_LE(glyph->uvMax.y, 1.0f);
    // Glyph makes what is missing, while Find only looks it up, so equal pointers show that the
    // glyph was stored.
    EXPECT_EQ(atlas.Find(c), glyph) << "cached once made";
  }
}

// Titles and buttons are set in the display face in both languages of the dictionary.
TEST(FontTest, TheDisplayFaceCoversLatinAndCyrillic) {
  const Font& display = Font::Bold();
  ASSERT_TRUE(display.IsValid());
  std::string missing;
  // A code point that resolves to something else has been replaced; all of them are collected so
  // that one failure lists every gap.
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

// A tiny atlas whose glyphs are all 20 x 20: a 64-pixel page holds nine.
class FontAtlasTest : public ::testing::Test {
 protected:
  // Each bitmap is filled with its own character code, so a pixel read back from a page tells
  // whose glyph it is. Character 0 plays the one that cannot be drawn; its attempt is counted too.
  // At 20 pixels a glyph, three fit along a 64-pixel side.
  engine::FontAtlas atlas{{64, 2, 36, 4}, [this](uint32_t c, float, float, engine::GlyphBitmap& out) {
                            ++rasterized;
                            if (c == 0) return false;
                            out.width = out.height = 20;
                            out.pixels.assign(400, static_cast<uint8_t>(c));
                            return true;
                          }};
  std::atomic<int> rasterized{0};  // the atlas may rasterize on several threads

  // A failed ASSERT here leaves only this helper, not the test that called it.
  void Fill(uint32_t first, uint32_t count) {
    for (uint32_t c = first; c < first + count; ++c) ASSERT_NE(atlas.Glyph(c), nullptr) << c;
  }
};

TEST_F(FontAtlasTest, MakesGlyphsOnceAndOpensAPageWhenOneFills) {
  Fill(1, 9);
  EXPECT_EQ(atlas.PageCount(), 1);
  Fill(1, 9);
  EXPECT_EQ(rasterized, 9) << "asked again, made once";
  const engine::AtlasGlyph* tenth = atlas.Glyph(10);
  ASSERT_NE(tenth, nullptr);
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_EQ(tenth->page, 1);
  EXPECT_GE(tenth->uvMin.y, 0.5f) << "the second page sits below the first in one texture";
  // Scaling by the texture size turns the coordinates into pixels, and taking off 64 rows makes
  // them relative to the second page. The index is then row * 64 + column, and the value found is
  // 10, the character's own code.
  const glm::vec2 texel = (tenth->uvMin * glm::vec2(atlas.TextureSize())) - glm::vec2(0, 64);
  EXPECT_EQ(atlas.PagePixels(1)[static_cast<size_t>(texel.y) * 64 + static_cast<size_t>(texel.x)], 10) << "its field is there";

  EXPECT_EQ(atlas.Glyph(0), nullptr) << "a character the font cannot draw";
  EXPECT_EQ(atlas.Glyph(0), nullptr);
  // Nine glyphs on the first page, the tenth, and one failed attempt at 0 make 11.
  EXPECT_EQ(rasterized, 11) << "an undrawable character is not tried again";
}

TEST_F(FontAtlasTest, PrefetchMakesEachMissingGlyphOnceAsGlyphWouldHave) {
  Fill(1, 2);
  // Mixes an undrawable character, two cached ones, fifteen new ones and a repeat. The count goes
  // from 2 to 2 + 15 + 1 = 18, the last being the attempt at 0.
  std::vector<uint32_t> wanted{0};
  for (uint32_t c = 1; c <= 17; ++c) wanted.push_back(c);
  wanted.push_back(5);  // asked twice
  atlas.Prefetch(wanted);
  EXPECT_EQ(rasterized, 18) << "two were cached already, the repeat is made once, 0 is tried once";
  // insert reports false for a position already taken, so two glyphs sharing a place in the
  // texture would show up here.
  std::set<std::pair<float, float>> places;
  for (uint32_t c = 1; c <= 17; ++c) {
    const engine::AtlasGlyph* glyph = atlas.Find(c);
    ASSERT_NE(glyph, nullptr) << c;
    EXPECT_TRUE(places.insert({glyph->uvMin.x, glyph->uvMin.y}).second) << c << " has a place of its own";
  }
  EXPECT_EQ(atlas.Find(0), nullptr);
  EXPECT_EQ(atlas.Glyph(0), nullptr);
  ASSERT_NE(atlas.Glyph(9), nullptr);
  EXPECT_EQ(rasterized, 18) << "nothing is made again afterwards";
}

TEST_F(FontAtlasTest, ReusesThePageUsedLongestAgoButNeverOneOfThisFrame) {
  // Characters 1 to 9 land on the first page and 10 to 18 on the second, which the eviction checks
  // below count on.
  Fill(1, 18);  // both pages full, all used this frame
  // Evicting a page now would take the pixels away from glyphs already handed out for this frame,
  // so the request is refused instead.
  EXPECT_EQ(atlas.Glyph(100), nullptr) << "every page holds glyphs of this frame";

  // From here on, the use of both pages belongs to an earlier frame, so either could be given up
  // until it is used again.
  atlas.BeginFrame();
  // These are cached, so nothing is rasterized; asking for them is enough to mark their page as
  // used.
  Fill(1, 3);  // the first page is used again this frame
  const uint64_t secondPageRevision = atlas.PageRevision(1);
  const engine::AtlasGlyph* fresh = atlas.Glyph(100);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->page, 1) << "the page not used this frame gives way";
  EXPECT_GT(atlas.PageRevision(1), secondPageRevision) << "its texture is uploaded again";
  EXPECT_EQ(atlas.PagesReused(), 1);
  // A page is given up as a whole, so all nine of its glyphs go at once. Find is used because
  // Glyph would make them again.
  for (uint32_t c = 10; c <= 18; ++c) EXPECT_EQ(atlas.Find(c), nullptr) << c << " went with its page";
  for (uint32_t c = 1; c <= 9; ++c) EXPECT_NE(atlas.Find(c), nullptr) << c << " stays";
  ASSERT_NE(atlas.Glyph(12), nullptr) << "an evicted glyph is made again on demand";
  EXPECT_EQ(atlas.Glyph(12)->page, 1);
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines) {
  const float size = 20;
  const std::vector<UiTextRun> runs{{"The quick brown fox ", {1, 0, 0, 1}, false},
                                    {"jumps over Ленивую собаку", {0, 1, 0, 1}, true}};
  // One unit of slack over the measured text, so that rounding cannot push "brown" to the next
  // line, while "fox" still does not fit.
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

  // With no space to break at, a word wider than the 60 units has to be cut between letters.
  const engine::TextLayout longWord = engine::LayoutText({{"Supercalifragilistic", {1, 1, 1, 1}, false}}, {size, 60, 1});
  EXPECT_GT(longWord.LineCount(), 1);
  for (float line : longWord.lineWidths) EXPECT_LE(line, 60);

  // A width of 0 turns wrapping off, so only the newlines break. The empty line between them
  // counts, and as newlines leave no glyph, glyphs 0 and 1 are "a" and "b", two line heights
  // apart.
  const engine::TextLayout lines = engine::LayoutText({{"a\n\nb", {1, 1, 1, 1}, false}}, {size, 0, 1});
  EXPECT_EQ(lines.LineCount(), 3);
  EXPECT_NEAR(lines.glyphs[1].pen.y - lines.glyphs[0].pen.y, 2 * lines.lineHeight, 1e-3);
}

TEST(TextLayoutTest, BreaksUnspacedChineseAndJapaneseBetweenCharactersButNotBeforeClosingMarks) {
  const float size = 20;
  // The advance of one ideograph serves as the unit of width: room for five characters is five
  // advances plus half a unit for rounding.
  const float ideograph = Font::Regular().Advance(0x4E2D, size);
  struct Case {
    const char* text;
    int charsPerLine;
  };
  const Case cases[] = {{"今日はいい天気ですね。散歩に行きましょう！", 5}, {"欢迎来到刀锋岛，准备好战斗了吗？", 4}};
  for (const Case& c : cases) {
    const std::vector<UiTextRun> runs{{c.text, {1, 1, 1, 1}, false}};
    const float width = ideograph * static_cast<float>(c.charsPerLine) + 0.5f;
    const engine::TextLayout layout = engine::LayoutText(runs, {size, width, 1});
    EXPECT_GT(layout.LineCount(), 2) << c.text;
    EXPECT_FALSE(layout.wordCut) << c.text << ": breaking between ideographs cuts no word";
    // A line may run over by one ideograph, which leaves room for a closing mark kept with the
    // character before it.
    for (float line : layout.lineWidths) EXPECT_LE(line, width + ideograph) << c.text;
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
      // Only the places where the line number changes are of interest; there glyph i is the first
      // of its line.
      if (layout.glyphs[i].line == layout.glyphs[i - 1].line) continue;
      const uint32_t first = layout.glyphs[i].codepoint;
      EXPECT_TRUE(first != 0x3002 && first != 0xFF01 && first != 0xFF0C && first != 0xFF1F && first != 0x3001)
          << c.text << ": line " << layout.glyphs[i].line << " starts with a closing mark";
    }
  }
  // Shrinking a wrapped label never leaves one character alone on its last line.
  const std::vector<UiTextRun> noAds{{"広告なし", {1, 1, 1, 1}, true}};
  // Room for three of the four characters, so at the full size the fourth would wrap alone, which
  // the layout reports as an orphan.
  const float threeWide = Font::Bold().Measure("広告な", 30) + 1;
  EXPECT_TRUE(engine::LayoutText(noAds, {30, threeWide, 1}).orphan);
  const float fitted = engine::FitFontSize(noAds, 30, {threeWide, 80}, true);
  const engine::TextLayout fittedLayout = engine::LayoutText(noAds, {fitted, threeWide, 1});
  EXPECT_FALSE(fittedLayout.orphan);
  EXPECT_EQ(fittedLayout.LineCount(), 1) << "four characters shrink onto one line rather than leave one behind";

  EXPECT_TRUE(engine::BreakAllowedBetween(0x4E2D, 0x6587));
  EXPECT_FALSE(engine::BreakAllowedBetween(0x4E2D, 0x3002)) << "not before 。";
  EXPECT_FALSE(engine::BreakAllowedBetween(0x300C, 0x4E2D)) << "not after 「";
  EXPECT_FALSE(engine::BreakAllowedBetween('a', 'b')) << "Latin words still break at spaces only";
  EXPECT_TRUE(engine::BreakAllowedBetween('5', 0x500D)) << "between a number and the ideograph after it";
}

TEST(TextLayoutTest, AlignsInTheBoxAndShrinksToFit) {
  const std::vector<UiTextRun> runs{{"Hi", {1, 1, 1, 1}, false}};
  const float textWidth = Font::Regular().Measure("Hi", 30);
  const glm::vec2 box{200, 100};
  struct Case {
    UiTextAlign align;
    float left;
  };
  // The expected left edge is the free width, 200 - textWidth, taken not at all, by half or in
  // full.
  const Case cases[] = {{UiTextAlign::UpperLeft, 0},
                        {UiTextAlign::MiddleCenter, (200 - textWidth) / 2},
                        {UiTextAlign::LowerRight, 200 - textWidth}};
  for (const Case& c : cases) {
    const engine::TextLayout layout = engine::LayoutTextInBox(runs, 30, box, c.align, true);
    EXPECT_NEAR(layout.glyphs.front().pen.x, c.left, 1.0f) << static_cast<int>(c.align);
  }
  const engine::TextLayout lower = engine::LayoutTextInBox(runs, 30, box, UiTextAlign::LowerLeft, true);
  // The pen sits on the baseline, so adding the descent gives the bottom of the text, which must
  // meet the box's lower edge at 100.
  EXPECT_NEAR(lower.glyphs.front().pen.y + Font::Regular().Descent(30), 100, 0.5f);

  // The size passed in is an upper limit: text that fits is not enlarged to fill the box.
  EXPECT_FLOAT_EQ(engine::FitFontSize(runs, 30, box, true), 30) << "fits already";
  const std::vector<UiTextRun> longRuns{{"A much longer label that cannot fit", {1, 1, 1, 1}, false}};
  // Without wrapping the whole label has to fit the 150 units on one line, so only a smaller size
  // can help.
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
    // At 32 pixels the middle is (16, 16), and the alpha there and in a corner tells a painted
    // shape from a blank or a filled square.
    const engine::PixelImage image = engine::SpriteLibrary::Paint(name, 32);
    ASSERT_EQ(image.width, 32) << name;
    EXPECT_GT(image.At(16, 16).a, 0.5f) << name << " is drawn in the middle";
    EXPECT_LT(image.At(0, 0).a, 0.1f) << name << " leaves its corner clear";
  }
  // An unknown name gives an empty image, not an error.
  EXPECT_TRUE(engine::SpriteLibrary::Paint("no such sprite", 32).Empty());

  const uint64_t before = engine::SpriteLibrary::Version();
  engine::SpriteLibrary::Register("test-square", [](glm::vec2) { return engine::Color(0, 1, 0, 1); });
  EXPECT_NE(engine::SpriteLibrary::Version(), before) << "backends repaint their atlas";
  EXPECT_TRUE(engine::SpriteLibrary::Has("test-square"));
  EXPECT_EQ(engine::SpriteLibrary::Paint("test-square", 4).At(0, 0), engine::Color(0, 1, 0, 1));
}

// A backend repaints only what changed: the revisions say which sprite that is.
TEST(SpriteLibraryTest, ReRegisteringASpriteChangesItsRevisionAloneAndKeepsItsPlace) {
  // Registered once before the snapshot, so that the second registration replaces an entry instead
  // of adding one.
  engine::SpriteLibrary::Register("test-revised", [](glm::vec2) { return engine::Color(1, 0, 0, 1); });
  const auto before = engine::SpriteLibrary::Revisions();
  engine::SpriteLibrary::Register("test-revised", [](glm::vec2) { return engine::Color(0, 0, 1, 1); });
  const auto after = engine::SpriteLibrary::Revisions();
  ASSERT_EQ(after.size(), before.size()) << "replaced, not added";
  // Comparing by index works because the order must not change; a sprite that moved would fail the
  // name check first.
  for (size_t i = 0; i < after.size(); ++i) {
    ASSERT_EQ(after[i].name, before[i].name) << "every sprite keeps its place";
    if (after[i].name == "test-revised") {
      EXPECT_GT(after[i].version, before[i].version);
      // The revision of the latest change equals the library's overall version, so a backend can
      // compare that one number before looking at each sprite.
      EXPECT_EQ(after[i].version, engine::SpriteLibrary::Version());
    } else {
      EXPECT_EQ(after[i].version, before[i].version) << after[i].name;
    }
  }
}

}  // namespace
