#pragma once
// A linked GLSL program with its uniform locations looked up once by name. GL-side only: never
// included outside engine/render.

#include <epoxy/gl.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::detail {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Compiles and links; on failure logs the driver's message under `name` and stays invalid.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  bool Valid() const { return _id != 0; }
  void Use() const { glUseProgram(_id); }

  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, const glm::vec2& value);
  void Set(const char* name, const glm::vec3& value);
  void Set(const char* name, const glm::vec4& value);
  void Set(const char* name, const glm::mat3& value);
  void Set(const char* name, const glm::mat4& value);
  // Uniform arrays, from their first element.
  void Set(const char* name, std::span<const glm::vec3> values);
  void Set(const char* name, std::span<const glm::vec4> values);
  void Set(const char* name, std::span<const glm::mat3> values);
  void Set(const char* name, std::span<const glm::mat4> values);

 private:
  // Looked up by the caller's own text: no string is made per call.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  GLint Location(const char* name);

  GLuint _id = 0;
  std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> _locations;
};

// `source` with a "#define" line for each of `defines` ("NAME" or "NAME VALUE") right after its
// #version line, for building variants of one shader.
std::string WithDefines(const char* source, std::initializer_list<const char*> defines);

}  // namespace engine::detail
