#pragma once
// A name or number that groups tweens so they can be killed together (Tween::KillById).

#include <string>
#include <variant>

namespace engine {

struct TweenId {
  TweenId() = default;
  TweenId(int number) : value(number) {}
  TweenId(const char* name) : value(std::string(name)) {}
  TweenId(std::string name) : value(std::move(name)) {}

  bool IsSet() const { return !std::holds_alternative<std::monostate>(value); }
  bool operator==(const TweenId& other) const = default;

  std::variant<std::monostate, int, std::string> value;
};

}  // namespace engine
