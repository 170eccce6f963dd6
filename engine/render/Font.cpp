#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The display face of titles, buttons and big numbers: round and bold, with Latin and Cyrillic.
constexpr const char* kDisplayPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::vector<uint32_t> AtlasCodepoints() {
  std::vector<uint32_t> codepoints;
  auto range = [&](uint32_t first, uint32_t last) {
    for (uint32_t c = first; c <= last; ++c) codepoints.push_back(c);
  };
  range(0x20, 0x7E);
  range(0xA0, 0xFF);
  range(0x400, 0x45F);
  range(0x490, 0x491);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x201Eu, 0x2022u, 0x2026u, 0x20ACu, 0x20BDu,
                     0x2116u, 0x2190u, 0x2192u, 0x2605u, 0x2713u, 0xFFFDu}) {
    codepoints.push_back(c);
  }
  return codepoints;
}

}  // namespace

struct Font::Impl {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool valid = false;
  int ascent = 0, descent = 0, lineGap = 0;
  float unitsPerEm = 1;
  mutable std::unordered_map<uint32_t, int> glyphIndex;
  mutable std::once_flag atlasOnce;
  mutable FontAtlas atlas;
};

const AtlasGlyph* FontAtlas::Find(uint32_t codepoint) const {
  auto it = glyphs.find(codepoint);
  return it == glyphs.end() ? nullptr : &it->second;
}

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
  impl.unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl.info, 1.0f);
  impl.valid = true;
  return font;
}

std::shared_ptr<Font> Font::Shared(const char* path) {
  std::string error;
  std::shared_ptr<Font> font = Font::Load(path, &error);
  if (font) return font;
  Log::Error(error + "; text will not show (install fonts-dejavu-core)");
  return std::shared_ptr<Font>(new Font());
}

// Loaded once on first use; a function-local static is initialised exactly once even when two
// threads ask at the same time, and every later call is a plain read on the text layout path.
Font& Font::Regular() {
  static const std::shared_ptr<Font> font = Shared(kRegularPath);
  return *font;
}

Font& Font::Bold() {
  static const std::shared_ptr<Font> font = [] {
    if (std::shared_ptr<Font> display = Font::Load(kDisplayPath)) return display;
    Log::Warning(std::string("No display font at ") + kDisplayPath + " (install fonts-comfortaa); bold text uses DejaVu Sans Bold");
    return Shared(kBoldPath);
  }();
  return *font;
}

bool Font::IsValid() const { return _impl->valid; }

float Font::Scale(float size) const { return size / _impl->unitsPerEm; }

float Font::Ascent(float size) const { return static_cast<float>(_impl->ascent) * Scale(size); }

float Font::Descent(float size) const { return static_cast<float>(-_impl->descent) * Scale(size); }

float Font::LineHeight(float size) const {
  return static_cast<float>(_impl->ascent - _impl->descent + _impl->lineGap) * Scale(size);
}

int Font::GlyphIndex(uint32_t codepoint) const {
  if (!_impl->valid) return 0;
  auto it = _impl->glyphIndex.find(codepoint);
  if (it != _impl->glyphIndex.end()) return it->second;
  const int index = stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint));
  _impl->glyphIndex.emplace(codepoint, index);
  return index;
}

uint32_t Font::Resolve(uint32_t codepoint) const {
  if (codepoint == '\n' || GlyphIndex(codepoint) != 0) return codepoint;
  return '?';
}

float Font::Advance(uint32_t codepoint, float size) const {
  if (!_impl->valid) return 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&_impl->info, GlyphIndex(Resolve(codepoint)), &advance, &bearing);
  return static_cast<float>(advance) * Scale(size);
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const {
  if (!_impl->valid) return 0;
  const int kern = stbtt_GetGlyphKernAdvance(&_impl->info, GlyphIndex(Resolve(left)), GlyphIndex(Resolve(right)));
  return static_cast<float>(kern) * Scale(size);
}

float Font::Measure(const std::string& text, float size) const {
  float widest = 0, line = 0;
  uint32_t previous = 0;
  for (uint32_t c : DecodeUtf8(text)) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      previous = 0;
      continue;
    }
    if (previous) line += Kerning(previous, c, size);
    line += Advance(c, size);
    previous = c;
  }
  return std::max(widest, line);
}

const FontAtlas& Font::Atlas() const {
  std::call_once(_impl->atlasOnce, [this] {
    FontAtlas& atlas = _impl->atlas;
    atlas.pixels.assign(static_cast<size_t>(FontAtlas::kSize) * FontAtlas::kSize, 0);
    if (!_impl->valid) return;
    const float scale = stbtt_ScaleForMappingEmToPixels(&_impl->info, atlas.emSize);
    const int padding = static_cast<int>(atlas.spread);
    const float distanceScale = 128.0f / atlas.spread;
    // Shelf packing, row by row; glyphs of one font are near enough in height for it to fit.
    int x = 1, y = 1, shelf = 0;
    for (uint32_t codepoint : AtlasCodepoints()) {
      const int glyph = GlyphIndex(codepoint);
      if (glyph == 0 && codepoint != 0x20) continue;
      int w = 0, h = 0, xoff = 0, yoff = 0;
      unsigned char* field = stbtt_GetGlyphSDF(&_impl->info, scale, glyph, padding, 128, distanceScale, &w, &h, &xoff, &yoff);
      if (x + w + 1 > FontAtlas::kSize) {
        x = 1;
        y += shelf + 1;
        shelf = 0;
      }
      if (y + h + 1 > FontAtlas::kSize) {
        stbtt_FreeSDF(field, nullptr);
        Log::Warning("Font atlas is full; some characters will not show");
        break;
      }
      for (int row = 0; row < h; ++row) {
        std::copy_n(field + row * w, w, atlas.pixels.begin() + (y + row) * FontAtlas::kSize + x);
      }
      stbtt_FreeSDF(field, nullptr);
      const float inv = 1.0f / FontAtlas::kSize;
      atlas.glyphs[codepoint] = {glm::vec2(x, y) * inv, glm::vec2(x + w, y + h) * inv, glm::vec2(xoff, yoff), glm::vec2(w, h)};
      x += w + 1;
      shelf = std::max(shelf, h);
    }
  });
  return _impl->atlas;
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    bool good = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    uint32_t code = extra <= 0 ? lead : (lead & (0x3Fu >> extra));
    for (int k = 1; good && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      good = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (!good) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
