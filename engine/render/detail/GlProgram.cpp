/*
 * Builds GLSL programs from source text and sets their uniforms by name. Build compiles both
 * stages and links them, and the program becomes valid only when every step succeeded. Set then
 * finds the location through a per-program cache and writes to whichever program is in use, so Use
 * has to come first. WithDefines prepares the source of shader variants before Build.
 */
#include "engine/render/detail/GlProgram.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Returns 0 on failure, after logging the driver's message, so the caller has only the successful
// shaders to delete.
GLuint Compile(const std::string& name, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // One extra byte keeps the text terminated even when the driver reports a log length of 0.
  std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  Log::Error("Shader '" + name + (type == GL_VERTEX_SHADER ? "' (vertex)" : "' (fragment)") + " does not compile: " + log.data());
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Program::~Program() {
  if (_id) glDeleteProgram(_id);
}

bool Program::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so errors in both are logged in one run.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are still attached, so GL only marks them here and frees them together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Log::Error("Shader '" + name + "' does not link: " + log);
    glDeleteProgram(program);
    return false;
  }
  // Stored last: a failed build leaves the id untouched.
  _id = program;
  return true;
}

// A name GL does not know, or one the compiler dropped as unused, gives -1. That is cached too,
// and glUniform calls ignore location -1, so callers may set one list of uniforms on several
// variants.
GLint Program::Location(const char* name) {
  auto it = _locations.find(std::string_view(name));
  if (it != _locations.end()) return it->second;
  const GLint location = glGetUniformLocation(_id, name);
  _locations.emplace(name, location);
  return location;
}

// As with the overloads below, the value lands in the program in use, while the location comes
// from this one; the two must be the same program.
void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, const glm::vec2& value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, const glm::vec3& value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, const glm::vec4& value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void Program::Set(const char* name, const glm::mat3& value) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void Program::Set(const char* name, const glm::mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
// The array overloads read values.front(), so the span must hold at least one element.
void Program::Set(const char* name, std::span<const glm::vec3> values) {
  glUniform3fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}
void Program::Set(const char* name, std::span<const glm::vec4> values) {
  glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}
void Program::Set(const char* name, std::span<const glm::mat3> values) {
  glUniformMatrix3fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, glm::value_ptr(values.front()));
}
void Program::Set(const char* name, std::span<const glm::mat4> values) {
  glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, glm::value_ptr(values.front()));
}

std::string WithDefines(const char* source, std::initializer_list<const char*> defines) {
  std::string text = source;
  std::string lines;
  for (const char* define : defines) lines += std::string("#define ") + define + "\n";
  // The defines go in after the first newline because #version has to come before them. Without a
  // newline, find gives npos, adding 1 wraps to 0 and the defines go to the front.
  text.insert(text.find('\n') + 1, lines);
  return text;
}

}  // namespace engine::detail
