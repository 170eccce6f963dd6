#pragma once
// A TrueType font (stb_truetype): metrics for measuring and laying out text headless, and a
// signed-distance-field atlas, made on first request, that the GL backend draws text from so it
// stays crisp at any size. Sizes are em sizes in pixels (or world units for name tags).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Where a glyph sits in the atlas and how to place its quad, in pixels at the atlas' em size.
struct AtlasGlyph {
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  glm::vec2 offset{0.0f};  // from the pen on the baseline to the quad's top left (y down)
  glm::vec2 size{0.0f};
};

struct FontAtlas {
  static constexpr int kSize = 1024;
  float emSize = 36;   // pixels per em the field was made at
  float spread = 4;    // pixels of distance either side of the outline the field covers
  std::vector<uint8_t> pixels;  // kSize * kSize, 128 on the outline, larger inside
  std::unordered_map<uint32_t, AtlasGlyph> glyphs;
  const AtlasGlyph* Find(uint32_t codepoint) const;
};

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null with `error` set when the file cannot be read or is no font.
  static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
  // DejaVu Sans, and the display face for bold text (Comfortaa Bold; DejaVu Sans Bold when it
  // is not installed), loaded once. A missing file is logged and gives a font that measures
  // everything as empty.
  static Font& Regular();
  static Font& Bold();
  static Font& Get(bool bold) { return bold ? Bold() : Regular(); }

  bool IsValid() const;
  float Ascent(float size) const;
  float Descent(float size) const;  // positive, below the baseline
  float LineHeight(float size) const;
  // The character drawn for `codepoint`: itself, or '?' when the font has no such glyph.
  uint32_t Resolve(uint32_t codepoint) const;
  float Advance(uint32_t codepoint, float size) const;
  float Kerning(uint32_t left, uint32_t right, float size) const;
  // Width of the widest line of `text` (UTF-8, '\n' separates lines), without wrapping.
  float Measure(const std::string& text, float size) const;

  // The atlas with ASCII, Latin-1, Cyrillic and common punctuation; built on first call.
  const FontAtlas& Atlas() const;

 private:
  Font();
  static std::shared_ptr<Font> Shared(const char* path);
  float Scale(float size) const;
  int GlyphIndex(uint32_t codepoint) const;

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Unicode codepoints of UTF-8 text; malformed bytes come out as U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
