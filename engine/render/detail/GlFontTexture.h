#pragma once
// A font's glyph cache on the GPU: one texture the atlas' pages stack into, each page uploaded
// again only when its revision moved since the last upload.

#include <cstdint>
#include <vector>

#include "engine/render/detail/GlResources.h"

namespace engine {
class FontAtlas;
}  // namespace engine

namespace engine::detail {

class FontTexture {
 public:
  FontTexture() = default;
  ~FontTexture();
  FontTexture(const FontTexture&) = delete;
  FontTexture& operator=(const FontTexture&) = delete;

  // Brings the texture up to date with the atlas' pages.
  void Sync(const FontAtlas& atlas);
  GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
  std::vector<uint64_t> _uploaded;  // per page, the revision on the GPU
};

}  // namespace engine::detail
