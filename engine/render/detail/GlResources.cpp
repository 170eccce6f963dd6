/*
 * Creates and caches the GL objects that stand behind meshes and render textures. Get uploads or
 * creates on the first request and returns the cached entry by id afterwards. Entries hold only
 * weak references to their owners, so caching does not keep a handle alive; Sweep frees the GL
 * objects of those that have expired. The free functions build textures, framebuffers and vertex
 * layouts, and the font and scene code uses them too. A current GL context is needed throughout,
 * destructors included.
 */
#include "engine/render/detail/GlResources.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Has to agree with the values Interleave writes and with the sizes MeshCache::Get gives
// DescribeFloatAttributes: 3 + 3 + 2 + 4 = 12.
constexpr int FloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// Packs the separate attribute arrays into one, vertex by vertex. Normals are read for each
// position, so there must be at least as many of them.
std::vector<float> Interleave(const MeshData& data) {
  std::vector<float> vertices;
  vertices.reserve(data.positions.size() * FloatsPerVertex);
  // Optional arrays count only when they match the positions one to one; otherwise uv falls back
  // to 0 and colour to opaque white, which leaves a multiplied base colour as it is.
  const bool hasUv = data.uvs.size() == data.positions.size();
  const bool hasColor = data.colors.size() == data.positions.size();
  for (size_t i = 0; i < data.positions.size(); ++i) {
    const glm::vec3& p = data.positions[i];
    const glm::vec3& n = data.normals[i];
    const glm::vec2 uv = hasUv ? data.uvs[i] : glm::vec2(0.0f);
    const glm::vec4 c = hasColor ? data.colors[i] : glm::vec4(1.0f);
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  return vertices;
}

// Compares exactly, without tolerance: normals that differ by a rounding error make the mesh count
// as not flat.
bool HasOneNormal(const MeshData& data) {
  if (data.normals.empty()) return false;
  const glm::vec3 normal = data.normals.front();
  return std::all_of(data.normals.begin(), data.normals.end(), [&](const glm::vec3& n) { return n == normal; });
}

// One vertex colour (alpha aside), or none.
bool HasOneColour(const MeshData& data) {
  // Interleave fills in white for the whole mesh in this case, so it does have a single colour.
  if (data.colors.size() != data.positions.size()) return true;
  const glm::vec3 colour(data.colors.front());
  return std::all_of(data.colors.begin(), data.colors.end(), [&](const glm::vec4& c) { return glm::vec3(c) == colour; });
}

void DeleteMesh(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vao);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [id, mesh] : _meshes) DeleteMesh(mesh);
}

// Uploads on the first request for an id. The data is not looked at again afterwards, so later
// changes under the same id would not reach the GPU. The reference stays good while other meshes
// are added, since unordered_map does not move its elements; it ends when Sweep erases the entry.
// Draw items keep its address on that ground.
const GpuMesh& MeshCache::Get(const MeshPtr& mesh) {
  auto it = _meshes.find(mesh->Id());
  if (it != _meshes.end()) return it->second;
  GpuMesh gpu;
  gpu.owner = mesh;
  gpu.flat = HasOneNormal(mesh->Data());
  gpu.uniformShading = gpu.flat && HasOneColour(mesh->Data());
  const std::vector<float> vertices = Interleave(mesh->Data());
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indexBuffer);
  // Bound while the vertex array is, so the vertex array records this index buffer and binding it
  // alone is enough to draw.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  const auto& indices = mesh->Data().indices;
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  DescribeFloatAttributes({3, 3, 2, 4});  // position, normal, uv, colour
  // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
  glBindVertexArray(0);
  return _meshes.emplace(mesh->Id(), gpu).first->second;
}

// Must not run while draw items still point at cached meshes. Erasing returns the next iterator,
// so the loop steps forward itself only when it keeps an entry.
void MeshCache::Sweep() {
  for (auto it = _meshes.begin(); it != _meshes.end();) {
    if (it->second.owner.expired()) {
      DeleteMesh(it->second);
      it = _meshes.erase(it);
    } else {
      ++it;
    }
  }
}

// Needs the vertex array and its buffer bound. Sizes {3, 3, 2, 4} give a stride of 48 bytes and
// offsets 0, 12, 24 and 32 for attributes 0 to 3.
void DescribeFloatAttributes(std::initializer_list<int> sizes) {
  int floats = 0;
  for (int size : sizes) floats += size;
  const auto stride = static_cast<GLsizei>(floats * sizeof(float));
  GLuint attribute = 0;
  size_t offset = 0;
  for (int size : sizes) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    offset += static_cast<size_t>(size) * sizeof(float);
    ++attribute;
  }
}

// Leaves the new texture bound on the active unit. With null pixels the storage is allocated but
// its contents are undefined.
GLuint CreateTexture(int width, int height, GLenum format, const void* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are tightly packed; the default alignment of 4 would misread single-channel images whose
  // width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

RenderTarget CreateColorTarget(int width, int height) {
  RenderTarget target;
  target.width = width;
  target.height = height;
  target.color = CreateTexture(width, height, GL_RGBA, nullptr);
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  // Depth and stencil share one renderbuffer, which can be attached but not sampled.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("Render target is incomplete");
  // Leaves the default framebuffer bound, so callers must bind the one they draw to.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return target;
}

RenderTarget CreateDepthTarget(int size) {
  RenderTarget target;
  target.width = target.height = size;
  glGenTextures(1, &target.depth);
  glBindTexture(GL_TEXTURE_2D, target.depth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling compares a reference depth with the stored one and returns the result, as a shadow
  // sampler expects; with linear filtering the comparison may be blended between neighbouring
  // texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.depth, 0);
  // There is no colour attachment, so drawing and reading colour are switched off for this
  // framebuffer.
  glDrawBuffers(0, nullptr);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("Shadow map target is incomplete");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return target;
}

void DestroyTarget(RenderTarget& target) {
  if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
  // A colour texture marks a target whose depth is a renderbuffer; without one, depth is a
  // texture. Each kind has its own delete call.
  if (target.color) {
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
  } else if (target.depth) {
    glDeleteTextures(1, &target.depth);
  }
  // Clearing the ids makes a second call harmless and lets callers test framebuffer to see whether
  // a target exists.
  target = {};
}

TargetCache::~TargetCache() {
  for (auto& [id, entry] : _targets) DestroyTarget(entry.target);
}

// Size is taken from the texture at the first request only. The reference stays valid until Sweep
// erases the entry.
RenderTarget& TargetCache::Get(const RenderTexturePtr& texture) {
  auto it = _targets.find(texture->Id());
  if (it != _targets.end()) return it->second.target;
  Entry entry{CreateColorTarget(texture->Width(), texture->Height()), texture};
  return _targets.emplace(texture->Id(), entry).first->second.target;
}

GLuint TargetCache::ColorOf(uint64_t textureId) const {
  auto it = _targets.find(textureId);
  return it == _targets.end() ? 0 : it->second.target.color;
}

void TargetCache::Sweep() {
  for (auto it = _targets.begin(); it != _targets.end();) {
    if (it->second.owner.expired()) {
      DestroyTarget(it->second.target);
      it = _targets.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::detail
