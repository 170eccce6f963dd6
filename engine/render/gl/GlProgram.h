#pragma once
// A linked GLSL program with its uniform locations looked up once by name. GL-side only: never
// included outside engine/render.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::gl {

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

 private:
  GLint Location(const char* name);

  GLuint _id = 0;
  std::unordered_map<std::string, GLint> _locations;
};

}  // namespace engine::gl
