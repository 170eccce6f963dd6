#pragma once
// The device's wall clock in whole seconds, and the one text form the game stores a date in:
// ISO 8601 local time ("2026-12-25T09:30:05"), the same whatever the device's regional settings.

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace game::LocalDateTime {

std::time_t Now();
// Replaces the clock (tests); an empty function brings the device's clock back.
void SetClock(std::function<std::time_t()> now);

std::string Format(std::time_t time);
// None for a text that is not a valid date in that form.
std::optional<std::time_t> Parse(const std::string& text);

}  // namespace game::LocalDateTime
