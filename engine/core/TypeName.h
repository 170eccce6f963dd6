#pragma once
// Compile-time names of types, for messages and for objects named after a service's type.

#include <string>
#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
  // "... [with T = game::GameManager; ...]" on g++, "... [T = game::GameManager]" on clang.
  std::string_view name = __PRETTY_FUNCTION__;
  const auto start = name.find("T = ") + 4;
  const auto end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}
}  // namespace detail

// The namespace-qualified name, for example "game::GameManager".
template <class T>
std::string QualifiedTypeName() {
  return std::string(detail::RawTypeName<T>());
}

// The name without namespaces, for example "GameManager".
template <class T>
std::string ShortTypeName() {
  std::string_view name = detail::RawTypeName<T>();
  const auto colon = name.rfind("::");
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 2));
}

}  // namespace engine
