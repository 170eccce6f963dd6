#pragma once
// GL objects behind the engine's render handles: mesh buffers uploaded on first draw, the
// framebuffers of render textures and captures, textures. Each cache frees what belongs to handles
// that are gone when swept. GL-side only.

#include <epoxy/gl.h>
#include <initializer_list>

#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace engine::detail {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  // One normal over the whole mesh, as on a disc or the island's ground: lit from a directional
  // light, its light may be worked out per vertex.
  bool flat = false;
  // Flat, and one vertex colour (alpha aside) too: one colour a copy.
  bool uniformShading = false;
  std::weak_ptr<const Mesh> owner;
};

class MeshCache {
 public:
  ~MeshCache();
  const GpuMesh& Get(const MeshPtr& mesh);
  void Sweep();

 private:
  std::unordered_map<uint64_t, GpuMesh> _meshes;
};

// A framebuffer with a colour texture (or none, for depth-only) and a depth attachment.
struct RenderTarget {
  GLuint framebuffer = 0;
  GLuint color = 0;  // RGBA8 texture
  GLuint depth = 0;  // depth texture for depth-only targets, renderbuffer otherwise
  int width = 0;
  int height = 0;
};

RenderTarget CreateColorTarget(int width, int height);
RenderTarget CreateDepthTarget(int size);
void DestroyTarget(RenderTarget& target);

class TargetCache {
 public:
  ~TargetCache();
  RenderTarget& Get(const RenderTexturePtr& texture);
  // The colour texture of a live render texture drawn at least once; 0 otherwise.
  GLuint ColorOf(uint64_t textureId) const;
  void Sweep();

 private:
  struct Entry {
    RenderTarget target;
    std::weak_ptr<RenderTexture> owner;
  };
  std::unordered_map<uint64_t, Entry> _targets;
};

// Describes the bound vertex buffer as interleaved float attributes 0, 1, ... of these sizes.
void DescribeFloatAttributes(std::initializer_list<int> sizes);

// A 2D texture, linear filtered and clamped; `format` GL_RED or GL_RGBA, 8 bits a channel.
GLuint CreateTexture(int width, int height, GLenum format, const void* pixels);

}  // namespace engine::detail
