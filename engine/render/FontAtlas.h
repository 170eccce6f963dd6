#pragma once
// A glyph cache for one font: signed-distance fields rasterised the first time a glyph is asked
// for, packed on shelves into pages that stack into one texture. A script with thousands of
// characters (Chinese, Japanese) costs only what the screens show. When every page is full, the
// page used longest ago is emptied and reused; a page used in the current frame is never taken,
// so a frame's quads never point at glyphs that were overwritten under them.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Where a glyph sits in the atlas and how to place its quad, in pixels at the atlas' em size.
struct AtlasGlyph {
  glm::vec2 uvMin{0.0f};  // over the whole texture (every page stacked)
  glm::vec2 uvMax{0.0f};
  glm::vec2 offset{0.0f};  // from the pen on the baseline to the quad's top left (y down)
  glm::vec2 size{0.0f};
  int page = 0;
};

// A glyph's distance field as the font made it; `pixels` is width * height, row by row.
struct GlyphBitmap {
  int width = 0, height = 0;
  glm::vec2 offset{0.0f};
  std::vector<uint8_t> pixels;
};

struct FontAtlasDef {
  int pageSize = 1024;
  int maxPages = 4;
  float emSize = 36;  // pixels per em the fields are made at
  float spread = 4;   // pixels of distance either side of the outline a field covers
};

class FontAtlas {
 public:
  // Makes the field of `codepoint` at `emSize`; false when the font cannot draw it.
  using Rasterizer = std::function<bool(uint32_t codepoint, float emSize, float spread, GlyphBitmap& out)>;

  FontAtlas(FontAtlasDef def, Rasterizer rasterizer);

  // The glyph, rasterised now if it is not cached; null when the font cannot draw it or every
  // page is in use this frame.
  const AtlasGlyph* Glyph(uint32_t codepoint);
  // Makes every glyph of `codepoints` that is not cached yet, several at a time; the rasterizer
  // must then be callable from other threads.
  void Prefetch(const std::vector<uint32_t>& codepoints);
  // The cached glyph only.
  const AtlasGlyph* Find(uint32_t codepoint) const;
  // Forgets every glyph (pages keep their memory), as a new font or a first start would see it.
  void Clear();
  // Starts a frame: pages used before it become candidates for reuse.
  void BeginFrame() { ++_frame; }

  float EmSize() const { return _def.emSize; }
  float Spread() const { return _def.spread; }
  int PageSize() const { return _def.pageSize; }
  int MaxPages() const { return _def.maxPages; }
  // The texture the pages stack into: pageSize wide, pageSize * maxPages high.
  glm::ivec2 TextureSize() const { return {_def.pageSize, _def.pageSize * _def.maxPages}; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  const std::vector<uint8_t>& PagePixels(int page) const { return _pages[static_cast<size_t>(page)].pixels; }
  // Grows whenever the page's pixels change, so a backend uploads only what changed.
  uint64_t PageRevision(int page) const { return _pages[static_cast<size_t>(page)].revision; }
  size_t GlyphCount() const { return _glyphs.size(); }
  int PagesReused() const { return _pagesReused; }

 private:
  struct Page {
    std::vector<uint8_t> pixels;
    int x = 1, y = 1, shelf = 0;
    uint64_t lastUsedFrame = 0;
    uint64_t revision = 1;
    std::vector<uint32_t> codepoints;
  };

  // Caches a made glyph (null: one the font cannot draw).
  const AtlasGlyph* Insert(uint32_t codepoint, const GlyphBitmap* bitmap);
  bool Place(Page& page, int width, int height, glm::ivec2& at) const;
  Page* PageWithRoom(int width, int height, glm::ivec2& at);
  void Empty(Page& page);

  FontAtlasDef _def;
  Rasterizer _rasterizer;
  std::vector<Page> _pages;
  std::unordered_map<uint32_t, AtlasGlyph> _glyphs;
  std::unordered_set<uint32_t> _undrawable;  // asked for and not drawable: not asked again
  size_t _fillPage = 0;
  uint64_t _frame = 1;
  int _pagesReused = 0;
  bool _warnedFull = false;
};

}  // namespace engine
