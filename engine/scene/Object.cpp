/*
 * Gives each object its own liveness token and a number counted from 1.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : _life(std::make_shared<char>(0)), _instanceId(nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
