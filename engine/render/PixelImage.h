#pragma once
// An RGBA8 image in memory, top row first: captured frames and painted sprites.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  // The pixel at column x, row y from the top; clear outside the image.
  Color At(int x, int y) const;
  // Writes a PNG; false (and a log line) when the file cannot be written.
  bool WritePng(const std::string& path) const;
};

}  // namespace engine
