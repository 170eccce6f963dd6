/*
 * The offset follows world axes, so the object's own rotation does not swing it.
 */
#include "engine/render/NameTag.h"

#include "engine/scene/GameObject.h"

namespace engine {

glm::vec3 NameTag::AnchorPosition() const { return GetTransform().Position() + _offset; }

}  // namespace engine
