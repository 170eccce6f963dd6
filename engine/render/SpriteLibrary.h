#pragma once
// Named procedural images for the UI ("coin", "star", "lock", "arrow", "circle", "skull", "crown"
// and more), painted on the CPU from shape functions so the game ships no image files. The GL
// backend packs them into one atlas; the game may register its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/PixelImage.h"

namespace engine {

class SpriteLibrary {
 public:
  // The colour at `p` in [-1, 1] squared, y up, straight alpha.
  using Painter = std::function<Color(glm::vec2 p)>;

  // Replaces a sprite of the same name.
  static void Register(const std::string& name, Painter painter);
  static bool Has(const std::string& name);
  // Registered names in registration order (the built-in ones first).
  static std::vector<std::string> Names();
  // The sprite painted (straight alpha) at `size` x `size` with 4 x 4 samples per pixel; empty when unknown.
  static PixelImage Paint(const std::string& name, int size);
  // Changes whenever a sprite is registered, so a backend knows to repaint its atlas.
  static uint64_t Version();
  // Each sprite's name with the version at which it was last registered, in registration order:
  // what a backend must repaint is what changed since it last painted.
  struct Revision {
    std::string name;
    uint64_t version;
  };
  static std::vector<Revision> Revisions();
};

}  // namespace engine
