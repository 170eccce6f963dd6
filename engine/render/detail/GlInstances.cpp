/*
 * Splits a list of instances into chunks the shaders' uniform arrays can hold, copies each chunk's
 * fields into one array per uniform and issues an indexed draw for it. The arrays are members, so
 * their capacity carries over between calls.
 */
#include "engine/render/detail/GlInstances.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace engine::detail {

int InstanceDrawer::Draw(Program& program, IndexRange range, std::span<const Instance> instances, bool lit) {
  int calls = 0;
  // With an index buffer bound, GL reads this pointer as a byte offset: first index 6 becomes 24.
  const auto* firstIndex = reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(uint32_t));
  // 40 instances go out as 16, 16 and 8. An empty span makes no call, so Program::Set is not
  // handed an empty array.
  for (size_t start = 0; start < instances.size(); start += MaxInstances) {
    const std::span<const Instance> chunk = instances.subspan(start, std::min<size_t>(MaxInstances, instances.size() - start));
    _models.clear();
    _normalMatrices.clear();
    _baseColors.clear();
    _emissions.clear();
    for (const Instance& instance : chunk) {
      _models.push_back(instance.model);
      if (!lit) continue;
      // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
      _normalMatrices.push_back(glm::transpose(glm::inverse(glm::mat3(instance.model))));
      _baseColors.push_back(instance.baseColor);
      _emissions.push_back(instance.emission);
    }
    program.Set("uModels", std::span<const glm::mat4>(_models));
    if (lit) {
      program.Set("uNormalMatrices", std::span<const glm::mat3>(_normalMatrices));
      program.Set("uBaseColors", std::span<const glm::vec4>(_baseColors));
      program.Set("uEmissions", std::span<const glm::vec3>(_emissions));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT, firstIndex,
                            static_cast<GLsizei>(chunk.size()));
    ++calls;
  }
  return calls;
}

}  // namespace engine::detail
