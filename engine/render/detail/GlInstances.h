#pragma once
// Many copies of one sub-mesh in one draw call: each copy's transform and colours reach the
// program as uniform arrays indexed by gl_InstanceID, up to MaxInstances a call. A fighter is
// some twenty small parts, a crowd hundreds of them, and a software rasteriser pays for every
// call on the main thread. GL-side only.

#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/detail/GlProgram.h"

namespace engine::detail {

// Sized so that a lit call's arrays (nine vectors a copy) stay within the 256 uniform vectors
// every GL ES 3.0 vertex stage has.
inline constexpr int MaxInstances = 16;

struct Instance {
  glm::mat4 model{1.0f};
  glm::vec4 baseColor{1.0f};
  glm::vec3 emission{0.0f};
};

// A run of the bound index buffer.
struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

class InstanceDrawer {
 public:
  // Draws `range` of the bound vertex array once per instance with `program` (in use). `lit`
  // programs take normal matrices and colours too; the depth program takes transforms only.
  // Returns the draw calls made.
  int Draw(Program& program, IndexRange range, std::span<const Instance> instances, bool lit);

 private:
  std::vector<glm::mat4> _models;
  std::vector<glm::mat3> _normalMatrices;
  std::vector<glm::vec4> _baseColors;
  std::vector<glm::vec3> _emissions;
};

}  // namespace engine::detail
