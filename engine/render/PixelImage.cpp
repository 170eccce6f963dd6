/*
 * Reads single pixels from a tightly packed RGBA buffer and saves the whole buffer as a PNG.
 */
#include "engine/render/PixelImage.h"

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Colors::Clear;
  // Widened before multiplying, so a large image cannot overflow int.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

bool PixelImage::WritePng(const std::string& path) const {
  // The last argument is the row stride in bytes: four per pixel, no padding.
  if (Empty() || !stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Error("Cannot write the PNG '" + path + "'");
    return false;
  }
  return true;
}

}  // namespace engine
