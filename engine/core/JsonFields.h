#pragma once
// Reading configuration records field by field: a field missing from the document keeps the
// value the record's constructor gave it; a field of the wrong type fails with its path.

#include <nlohmann/json.hpp>

#include "engine/core/JsonMath.h"

namespace engine {

template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& field) {
  if (!object.is_object()) {
    throw nlohmann::json::type_error::create(302, "expected an object", &object);
  }
  if (auto it = object.find(key); it != object.end()) it->get_to(field);
}

}  // namespace engine
