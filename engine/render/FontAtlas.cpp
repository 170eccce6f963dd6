/*
 * Caches glyph distance fields in fixed-size pages and hands out their texture coordinates. Glyph
 * makes a missing field on the spot, whereas Prefetch makes many on several threads; both then
 * store the result through Insert on the calling thread. PageWithRoom finds the space, emptying
 * the least recently used page once the page limit is reached. That choice depends on BeginFrame
 * being called for each frame, as a page touched in the current frame is not reused. A returned
 * glyph pointer holds until its page is emptied or Clear is called.
 */
#include "engine/render/FontAtlas.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

FontAtlas::FontAtlas(FontAtlasDef def, Rasterizer rasterizer) : _def(def), _rasterizer(std::move(rasterizer)) {}

const AtlasGlyph* FontAtlas::Find(uint32_t codepoint) const {
  auto it = _glyphs.find(codepoint);
  // Does not mark the page as used, so a glyph found this way may lose its page within the same
  // frame.
  return it == _glyphs.end() ? nullptr : &it->second;
}

const AtlasGlyph* FontAtlas::Glyph(uint32_t codepoint) {
  if (auto it = _glyphs.find(codepoint); it != _glyphs.end()) {
    // Blank glyphs sit on no page, and their page number 0 is just the default; without the size
    // test this could index an empty list.
    if (it->second.size.x > 0) _pages[static_cast<size_t>(it->second.page)].lastUsedFrame = _frame;
    return &it->second;
  }
  if (_undrawable.count(codepoint)) return nullptr;
  GlyphBitmap bitmap;
  const bool drawable = _rasterizer && _rasterizer(codepoint, _def.emSize, _def.spread, bitmap);
  return Insert(codepoint, drawable ? &bitmap : nullptr);
}

void FontAtlas::Prefetch(const std::vector<uint32_t>& codepoints) {
  std::vector<uint32_t> missing;
  for (uint32_t codepoint : codepoints) {
    if (_glyphs.count(codepoint) || _undrawable.count(codepoint)) continue;
    // A repeated character would be rasterised twice and take up room twice in a page.
    if (std::find(missing.begin(), missing.end(), codepoint) == missing.end()) missing.push_back(codepoint);
  }
  if (missing.empty() || !_rasterizer) return;
  // A distance field costs about half a millisecond for an ideograph: a screen of new Chinese
  // text is made on every core at once rather than one character after another.
  std::vector<GlyphBitmap> bitmaps(missing.size());
  // Chars rather than vector<bool>, whose packed bits would make threads writing neighbouring
  // entries race.
  std::vector<char> drawable(missing.size(), 0);
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // The atomic counter gives every index to one thread, which writes that index's entries and no
    // others.
    for (size_t i = next++; i < missing.size(); i = next++) {
      drawable[i] = _rasterizer(missing[i], _def.emSize, _def.spread, bitmaps[i]) ? 1 : 0;
    }
  };
  // The calling thread works too, hence the minus one; an unknown core count of 0 is taken as 1.
  // With 8 cores and 10 missing glyphs, min(7, 10 / 4) starts 2 helpers.
  const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, missing.size() / 4);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  // The pages and maps have no lock, so inserting waits until the helpers are done.
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < missing.size(); ++i) Insert(missing[i], drawable[i] ? &bitmaps[i] : nullptr);
}

const AtlasGlyph* FontAtlas::Insert(uint32_t codepoint, const GlyphBitmap* bitmap) {
  if (!bitmap) {
    _undrawable.insert(codepoint);
    return nullptr;
  }
  AtlasGlyph glyph;
  glyph.offset = bitmap->offset;
  if (bitmap->width <= 0 || bitmap->height <= 0) return &_glyphs.emplace(codepoint, glyph).first->second;  // a space

  glm::ivec2 at{0};
  Page* page = PageWithRoom(bitmap->width, bitmap->height, at);
  // Not recorded as undrawable: the glyph can be tried again in a later frame, when a page may be
  // free.
  if (!page) return nullptr;
  for (int row = 0; row < bitmap->height; ++row) {
    std::copy_n(bitmap->pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap->width, bitmap->width,
                page->pixels.begin() + static_cast<std::ptrdiff_t>(at.y + row) * _def.pageSize + at.x);
  }
  ++page->revision;
  page->lastUsedFrame = _frame;
  page->codepoints.push_back(codepoint);
  glyph.page = static_cast<int>(page - _pages.data());
  const glm::vec2 texture = TextureSize();
  // Pages are stacked downwards: y = 10 on page 1 of 1024 pixels is row 1034. Dividing by the
  // height of all allowed pages keeps old coordinates right when a page is added.
  const glm::vec2 origin{static_cast<float>(at.x), static_cast<float>(at.y + glyph.page * _def.pageSize)};
  glyph.size = {static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
  glyph.uvMin = origin / texture;
  glyph.uvMax = (origin + glyph.size) / texture;
  return &_glyphs.emplace(codepoint, glyph).first->second;
}

void FontAtlas::Clear() {
  for (Page& page : _pages) Empty(page);
  // Emptying the pages has not removed the blank glyphs, which belong to none of them.
  _glyphs.clear();
  _undrawable.clear();
  _fillPage = 0;
}

// Shelf packing: glyphs of one font at one em size are near enough in height for it to waste
// little.
bool FontAtlas::Place(Page& page, int width, int height, glm::ivec2& at) const {
  // One pixel stays free on either side, so a page of 1024 takes glyphs up to 1022.
  if (width + 2 > _def.pageSize || height + 2 > _def.pageSize) return false;
  // At x = 1000 a glyph 30 wide would need 1031 of 1024 pixels, so a new shelf starts; below a
  // shelf at y = 1 that is 40 high, it starts at y = 42.
  if (page.x + width + 1 > _def.pageSize) {
    page.x = 1;
    page.y += page.shelf + 1;
    page.shelf = 0;
  }
  if (page.y + height + 1 > _def.pageSize) return false;
  at = {page.x, page.y};
  page.x += width + 1;
  page.shelf = std::max(page.shelf, height);
  return true;
}

FontAtlas::Page* FontAtlas::PageWithRoom(int width, int height, glm::ivec2& at) {
  // Only the page being filled has room: the others were full, or emptied and filled since.
  if (_fillPage < _pages.size() && Place(_pages[_fillPage], width, height, at)) return &_pages[_fillPage];
  if (static_cast<int>(_pages.size()) < _def.maxPages) {
    _pages.emplace_back().pixels.assign(static_cast<size_t>(_def.pageSize) * static_cast<size_t>(_def.pageSize), 0);
    _fillPage = _pages.size() - 1;
  } else {
    size_t oldest = _pages.size();
    for (size_t i = 0; i < _pages.size(); ++i) {
      if (_pages[i].lastUsedFrame < _frame &&
          (oldest == _pages.size() || _pages[i].lastUsedFrame < _pages[oldest].lastUsedFrame)) {
        oldest = i;
      }
    }
    // The list size stands for no candidate: every page has been used in this frame.
    if (oldest == _pages.size()) {
      if (!_warnedFull) Log::Warning("Font atlas: one frame shows more characters than the atlas holds; some will not show");
      _warnedFull = true;
      return nullptr;
    }
    Empty(_pages[oldest]);
    ++_pagesReused;
    _fillPage = oldest;
  }
  return Place(_pages[_fillPage], width, height, at) ? &_pages[_fillPage] : nullptr;
}

void FontAtlas::Empty(Page& page) {
  for (uint32_t codepoint : page.codepoints) _glyphs.erase(codepoint);
  page.codepoints.clear();
  std::fill(page.pixels.begin(), page.pixels.end(), 0);
  page.x = page.y = 1;
  page.shelf = 0;
  // The pixels were cleared, so a backend comparing revisions has to upload the page again.
  ++page.revision;
}

}  // namespace engine
