/*
 * Mirrors a CPU glyph atlas into one single-channel GL texture. The first Sync allocates it at the
 * atlas' full size; each Sync then compares page revisions with the ones recorded here, so an
 * unchanged atlas makes no GL call.
 */
#include "engine/render/detail/GlFontTexture.h"

#include "engine/render/FontAtlas.h"

namespace engine::detail {

FontTexture::~FontTexture() {
  if (_id) glDeleteTextures(1, &_id);
}

void FontTexture::Sync(const FontAtlas& atlas) {
  if (!_id) {
    const glm::ivec2 size = atlas.TextureSize();
    // Pages not made yet must read as empty, not as whatever the driver left there.
    const std::vector<uint8_t> empty(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    _id = CreateTexture(size.x, size.y, GL_RED, empty.data());
  }
  // Growing keeps the revisions already recorded; a new page starts at 0, which is the revision of
  // the blank texels uploaded at creation.
  _uploaded.resize(static_cast<size_t>(atlas.PageCount()), 0);
  bool bound = false;
  for (int page = 0; page < atlas.PageCount(); ++page) {
    if (_uploaded[static_cast<size_t>(page)] == atlas.PageRevision(page)) continue;
    if (!bound) {
      glBindTexture(GL_TEXTURE_2D, _id);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      bound = true;
    }
    const int side = atlas.PageSize();
    // Pages stack downwards: with a side of 256, page 2 fills rows 512 to 767.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page * side, side, side, GL_RED, GL_UNSIGNED_BYTE, atlas.PagePixels(page).data());
    _uploaded[static_cast<size_t>(page)] = atlas.PageRevision(page);
  }
}

}  // namespace engine::detail
