/*
 * Loads TrueType fonts, measures text with them and makes the distance fields that a font's atlas
 * stores. Each character first goes through FaceOf, which picks this font or one of its fallbacks;
 * metrics, kerning and outlines are then taken from the picked face at that face's own scale.
 * Measuring uses an unlocked glyph index cache and so belongs to one thread, while Rasterize goes
 * around the cache and may run on several. Fallbacks have to be added before other threads
 * rasterise, since the list has no lock either.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* RegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The display face of titles, buttons and big numbers: round and bold, with Latin and Cyrillic.
constexpr const char* DisplayPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* BoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Chinese, Japanese and Korean in one 4 MB face whose plain strokes sit well beside DejaVu Sans.
constexpr const char* CjkPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

}  // namespace

struct Font::Impl {
  // stb_truetype keeps pointers into this buffer instead of copying it, so it must live as long as
  // `info` and not change after loading.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool valid = false;
  int ascent = 0, descent = 0, lineGap = 0;
  float unitsPerEm = 1;
  std::vector<std::shared_ptr<const Font>> fallbacks;
  bool emboldensFallbacks = false;  // a bold font whose fallbacks have no bold face
  // Filled from const methods and without a lock. Index 0, meaning no such glyph, is cached too,
  // so a missing character is looked up in the font only once.
  mutable std::unordered_map<uint32_t, int> glyphIndex;
  mutable std::once_flag atlasOnce;
  mutable std::unique_ptr<FontAtlas> atlas;
};

struct Font::Face {
  const Font* font = nullptr;
  int index = 0;
};

Font::Font() : _impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "Cannot read font file '" + path + "'";
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  Impl& impl = *font->_impl;
  impl.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  const int offset = stbtt_GetFontOffsetForIndex(impl.bytes.data(), 0);
  if (impl.bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&impl.info, impl.bytes.data(), offset)) {
    if (error) *error = "'" + path + "' is not a TrueType font";
    return nullptr;
  }
  stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
  // The scale for an em of one pixel is 1 / unitsPerEm, so its inverse gives the units back. With
  // 2048 units per em, size 32 scales by 1/64 and an advance of 1024 units becomes 16 pixels.
  impl.unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl.info, 1.0f);
  impl.valid = true;
  return font;
}

std::shared_ptr<Font> Font::Shared(const char* path) {
  std::string error;
  std::shared_ptr<Font> font = Font::Load(path, &error);
  if (!font) {
    Log::Error(error + "; text will not show (install fonts-dejavu-core)");
    // An invalid font stands in for null because Regular and Bold dereference the result. Its
    // advances and kerning are 0 and Rasterize refuses, so callers need no check of their own.
    return std::shared_ptr<Font>(new Font());
  }
  // Regular and bold share this one face, and the initialiser runs once, so a missing file is
  // warned about once at most.
  static const std::shared_ptr<const Font> cjk = [] {
    std::string cjkError;
    std::shared_ptr<const Font> loaded = Font::Load(CjkPath, &cjkError);
    if (!loaded) Log::Warning(cjkError + "; Chinese and Japanese text will show as '?' (install fonts-droid-fallback)");
    return loaded;
  }();
  if (cjk) font->AddFallback(cjk);
  return font;
}

// Loaded once on first use; a function-local static is initialised exactly once even when two
// threads ask at the same time, and every later call is a plain read on the text layout path.
Font& Font::Regular() {
  static const std::shared_ptr<Font> font = Shared(RegularPath);
  return *font;
}

Font& Font::Bold() {
  static const std::shared_ptr<Font> font = [] {
    std::shared_ptr<Font> bold = Shared(BoldPath);
    // Set here as well, for the case below where this font itself is returned for want of the
    // display face.
    bold->_impl->emboldensFallbacks = true;
    std::shared_ptr<Font> display = Font::Load(DisplayPath);
    if (!display) {
      Log::Warning(std::string("No display font at ") + DisplayPath +
                   " (install fonts-comfortaa); bold text uses DejaVu Sans Bold");
      return bold;
    }
    // What the display face lacks (symbols, Chinese, Japanese) comes from DejaVu Sans Bold and
    // the faces behind it, thickened as those have no bold of their own.
    display->AddFallback(bold);
    // FaceOf searches one level of fallbacks and does not descend into a fallback's own list, so
    // the faces behind the bold font have to be added here directly.
    for (const std::shared_ptr<const Font>& fallback : bold->_impl->fallbacks) display->AddFallback(fallback);
    display->_impl->emboldensFallbacks = true;
    return display;
  }();
  return *font;
}

bool Font::IsValid() const { return _impl->valid; }

void Font::AddFallback(std::shared_ptr<const Font> fallback) {
  // A font in its own list would only repeat a lookup that has already failed.
  if (fallback && fallback.get() != this) _impl->fallbacks.push_back(std::move(fallback));
}

float Font::Scale(float size) const { return size / _impl->unitsPerEm; }

float Font::Ascent(float size) const { return static_cast<float>(_impl->ascent) * Scale(size); }

float Font::Descent(float size) const { return static_cast<float>(-_impl->descent) * Scale(size); }

float Font::LineHeight(float size) const {
  return static_cast<float>(_impl->ascent - _impl->descent + _impl->lineGap) * Scale(size);
}

int Font::GlyphIndex(uint32_t codepoint, IndexLookup lookup) const {
  if (!_impl->valid) return 0;
  // Leaves the cache untouched, which is what lets Rasterize run on several threads at once.
  if (lookup == IndexLookup::Direct) return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
  auto it = _impl->glyphIndex.find(codepoint);
  if (it != _impl->glyphIndex.end()) return it->second;
  const int index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
  _impl->glyphIndex.emplace(codepoint, index);
  return index;
}

Font::Face Font::FaceOf(uint32_t codepoint, IndexLookup lookup) const {
  if (const int index = GlyphIndex(codepoint, lookup); index != 0) return {this, index};
  for (const std::shared_ptr<const Font>& fallback : _impl->fallbacks) {
    if (const int index = fallback->GlyphIndex(codepoint, lookup); index != 0) return {fallback.get(), index};
  }
  // The question mark comes from this font, not from a fallback. The index is 0 if the font lacks
  // that too, and Rasterize tests for this.
  return {this, GlyphIndex('?', lookup)};
}

uint32_t Font::Resolve(uint32_t codepoint) const {
  // A line break has no glyph to draw but must survive for the layout, so it is not turned into
  // '?'.
  if (codepoint == '\n' || GlyphIndex(codepoint) != 0) return codepoint;
  for (const std::shared_ptr<const Font>& fallback : _impl->fallbacks) {
    if (fallback->GlyphIndex(codepoint) != 0) return codepoint;
  }
  return '?';
}

float Font::Advance(uint32_t codepoint, float size) const {
  if (!_impl->valid) return 0;
  const Face face = FaceOf(codepoint);
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face.font->_impl->info, face.index, &advance, &bearing);
  // The advance is in the units of the face that was picked, which may have a different em than
  // this font.
  return static_cast<float>(advance) * face.font->Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  if (!_impl->valid) return 0;
  const Face a = FaceOf(left), b = FaceOf(right);
  // Glyph indices mean something only within their own font, so a pair split between two faces has
  // no kerning.
  if (a.font != b.font) return 0;
  const int kern = stbtt_GetGlyphKernAdvance(&a.font->_impl->info, a.index, b.index);
  return static_cast<float>(kern) * a.font->Scale(size);
}

float Font::Measure(const std::string& text, float size) const {
  float widest = 0, line = 0;
  uint32_t previous = 0;
  for (uint32_t c : DecodeUtf8(text)) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      // Zero means no left neighbour: the first character of a line is not kerned against the last
      // one of the line above.
      previous = 0;
      continue;
    }
    if (previous) line += Kerning(previous, c, size);
    line += Advance(c, size);
    previous = c;
  }
  return std::max(widest, line);
}

bool Font::Rasterize(uint32_t codepoint, float emSize, float spread, GlyphBitmap& out) const {
  if (!_impl->valid) return false;
  // Glyphs are made on several threads at once: past the index cache, which only one may fill.
  const Face face = FaceOf(codepoint, IndexLookup::Direct);
  if (face.index == 0 && codepoint != ' ') return false;
  const stbtt_fontinfo& info = face.font->_impl->info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, emSize);
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // The outline lies at 128 and values change by 128 / spread per pixel. With a spread of 4 that
  // is 32, so one pixel inside reads 160, one outside 96, and four outside 0. The spread is also
  // the padding around the glyph, leaving room for that falloff.
  unsigned char* field = stbtt_GetGlyphSDF(&info, scale, face.index, static_cast<int>(spread), 128, 128.0f / spread, &w, &h,
                                           &xoff, &yoff);
  out.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
  // A glyph without an outline, such as a space, gives no field. It still counts as drawn, with
  // size 0, and the atlas caches it as blank.
  out.width = field ? w : 0;
  out.height = field ? h : 0;
  if (field) out.pixels.assign(field, field + static_cast<size_t>(w) * static_cast<size_t>(h));
  stbtt_FreeSDF(field, nullptr);
  if (face.font != this && _impl->emboldensFallbacks) {
    // Moving every distance outwards by about a pixel at the atlas' size thickens the strokes the
    // way a bold face would, so a bold title in Chinese still reads as bold.
    constexpr int BoldBias = 28;
    // The cap matters deep inside a stroke: 240 + 28 would wrap round to 12 and punch a hole
    // there. At a spread of 4, the 28 amounts to 28 / 32, or 0.875 of a pixel.
    for (uint8_t& value : out.pixels) value = static_cast<uint8_t>(std::min(255, value + BoldBias));
  }
  return true;
}

FontAtlas& Font::Atlas() const {
  // The rasteriser holds a bare `this`, which stays valid because the font owns the atlas and
  // cannot be copied.
  std::call_once(_impl->atlasOnce, [this] {
    _impl->atlas = std::make_unique<FontAtlas>(FontAtlasDef{}, [this](uint32_t c, float em, float spread, GlyphBitmap& out) {
      return Rasterize(c, em, spread, out);
    });
  });
  return *_impl->atlas;
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // The last continuation byte must lie inside the text, so a sequence cut off at the end is
    // malformed.
    bool good = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    // Keeps the payload bits of the lead byte. For C3 A9, one extra byte gives the mask 0x1F and
    // the value 3; then 3 << 6 | 0x29 makes 0xE9.
    uint32_t code = extra <= 0 ? lead : (lead & (0x3Fu >> extra));
    for (int k = 1; good && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      good = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (!good) {
      out.push_back(0xFFFD);
      // Skips a single byte, so a sound character right after a broken lead is still read: E4 41
      // gives U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
