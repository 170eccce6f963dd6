#pragma once
// The language the player chose; saved as a 32-bit integer.

#include <cstdint>

namespace game {

enum class TypeLanguageEnum : int32_t { English = 0, Russian = 1 };

inline constexpr TypeLanguageEnum EveryLanguage[] = {TypeLanguageEnum::English, TypeLanguageEnum::Russian};

}  // namespace game
