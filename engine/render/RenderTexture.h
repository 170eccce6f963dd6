#pragma once
// An image a camera draws into (shop previews, icons, screenshots). The GL backend makes its
// framebuffer on first use. A named texture can be shown by the UI as a sprite of that name.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RenderTexture {
 public:
  // Width and height in pixels (at least 1). A non-empty name registers it for UI sprites; a later
  // texture of the same name replaces it.
  static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = "");
  // The live texture registered under `name`, or null.
  static std::shared_ptr<RenderTexture> Find(const std::string& name);

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::string& Name() const { return _name; }
  uint64_t Id() const { return _id; }

 private:
  RenderTexture(int width, int height, std::string name);

  int _width;
  int _height;
  std::string _name;
  uint64_t _id;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
