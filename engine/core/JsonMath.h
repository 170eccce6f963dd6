#pragma once
// JSON forms of the math types used in configuration assets: vectors and colours are arrays of
// numbers ([x, y, z]); a colour may also be a "#rrggbb" or "#rrggbbaa" string.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"

namespace glm {

template <length_t L, class T, qualifier Q>
void to_json(nlohmann::json& j, const vec<L, T, Q>& v) {
  j = nlohmann::json::array();
  for (length_t i = 0; i < L; ++i) j.push_back(v[i]);
}

template <length_t L, class T, qualifier Q>
void from_json(const nlohmann::json& j, vec<L, T, Q>& v) {
  if (L == 4 && j.is_string()) {
    engine::Color color;
    if (!engine::ParseHexColor(j.get_ref<const std::string&>().c_str(), color)) {
      throw nlohmann::json::type_error::create(302, "colour must be \"#rrggbb\" or \"#rrggbbaa\"", &j);
    }
    for (length_t i = 0; i < L; ++i) v[i] = static_cast<T>(color[i]);
    return;
  }
  if (!j.is_array() || j.size() != static_cast<size_t>(L)) {
    throw nlohmann::json::type_error::create(302, "expected an array of " + std::to_string(L) + " numbers", &j);
  }
  for (length_t i = 0; i < L; ++i) v[i] = j.at(static_cast<size_t>(i)).template get<T>();
}

}  // namespace glm
