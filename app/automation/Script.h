#pragma once
// An automation script: plain-text steps that drive the real game, one per line.
//   wait SECONDS | frames N | tap NAME | play | joystick X Y | release | key escape
//   dump FILE | expect PATH OP VALUE | fight   (# starts a comment)
// `fight` lets the built-in player fight until the round ends.

#include <string>
#include <variant>
#include <vector>

namespace app {

struct ScriptStep {
  enum class Kind { Wait, Frames, Tap, Play, Joystick, Release, KeyEscape, Dump, Expect, Fight };
  Kind kind;
  int line = 0;
  double number = 0;   // seconds to wait, frames to run
  float x = 0, y = 0;  // joystick
  std::string text;    // button name, dump file, expected path
  std::string op;      // expect: == != < <= > >=
  std::string value;   // expect: the JSON text to compare with
};

struct Script {
  std::vector<ScriptStep> steps;
};

// The script, or an error "<file>:<line>: <problem>" for the first bad line.
std::variant<Script, std::string> ParseScript(const std::string& text, const std::string& fileName);

}  // namespace app
