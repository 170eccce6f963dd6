#pragma once
// A TrueType font (stb_truetype): metrics for measuring and laying out text headless, and a
// signed-distance-field glyph cache that the GL backend draws text from so it stays crisp at any
// size. Characters the font lacks come from its fallback fonts (Chinese and Japanese from Droid
// Sans Fallback), measured and drawn with the fallback's own outlines. Sizes are em sizes in
// pixels (or world units for name tags).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontAtlas.h"

namespace engine {

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null with `error` set when the file cannot be read or is no font.
  static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
  // DejaVu Sans, and the display face for bold text (Comfortaa Bold; DejaVu Sans Bold when it
  // is not installed), loaded once, each with the CJK fallback behind it. A missing file is
  // logged and gives a font that measures everything as empty.
  static Font& Regular();
  static Font& Bold();
  static Font& Get(bool bold) { return bold ? Bold() : Regular(); }

  bool IsValid() const;
  float Ascent(float size) const;
  float Descent(float size) const;  // positive, below the baseline
  float LineHeight(float size) const;
  // Searched, in order, for characters this font lacks.
  void AddFallback(std::shared_ptr<const Font> fallback);
  // The character drawn for `codepoint`: itself, or '?' when neither the font nor a fallback has
  // such a glyph.
  uint32_t Resolve(uint32_t codepoint) const;
  float Advance(uint32_t codepoint, float size) const;
  float Kerning(uint32_t left, uint32_t right, float size) const;
  // Width of the widest line of `text` (UTF-8, '\n' separates lines), without wrapping.
  float Measure(const std::string& text, float size) const;

  // The glyph cache the backend draws from; glyphs are added as they are asked for, so it is
  // used from the render thread only.
  FontAtlas& Atlas() const;

 private:
  Font();
  static std::shared_ptr<Font> Shared(const char* path);
  struct Face;
  // How a glyph index is looked up: through the index cache, or past it for the glyph makers on
  // other threads (only one thread may fill the cache).
  enum class IndexLookup { Cached, Direct };
  // The font (this or a fallback) that draws `codepoint`, and its glyph there.
  Face FaceOf(uint32_t codepoint, IndexLookup lookup = IndexLookup::Cached) const;
  float Scale(float size) const;
  int GlyphIndex(uint32_t codepoint, IndexLookup lookup = IndexLookup::Cached) const;
  bool Rasterize(uint32_t codepoint, float emSize, float spread, GlyphBitmap& out) const;

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Unicode codepoints of UTF-8 text; malformed bytes come out as U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
