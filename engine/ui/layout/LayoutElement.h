#pragma once
// Per-child settings for the layout groups: leave this child out, or give it a preferred size.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {

class LayoutElement final : public Component {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
  // Canvas units; negative: not set (the child keeps its own size on that axis).
  float PreferredWidth() const { return _preferred.x; }
  float PreferredHeight() const { return _preferred.y; }
  void SetPreferredSize(glm::vec2 size) { _preferred = size; }

 private:
  bool _ignoreLayout = false;
  glm::vec2 _preferred{-1.0f};
};

}  // namespace engine
