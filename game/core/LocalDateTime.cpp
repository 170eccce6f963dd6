/*
 * Turns a time into fixed local text and back, with a replaceable clock behind Now. Parse checks
 * the shape, then the ranges, then lets mktime convert and compares the day it returns.
 */
#include "game/core/LocalDateTime.h"

#include <cstdio>

namespace game::LocalDateTime {
namespace {

std::function<std::time_t()>& Clock() {
  static std::function<std::time_t()> clock;
  return clock;
}

}  // namespace

std::time_t Now() { return Clock() ? Clock()() : std::time(nullptr); }

void SetClock(std::function<std::time_t()> now) { Clock() = std::move(now); }

std::string Format(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

std::optional<std::time_t> Parse(const std::string& text) {
  std::tm local{};
  int consumed = 0;
  // %n stores how far the match got: a trailing "Z" after a full date leaves 19 of 20 characters
  // consumed, and the text is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                  &local.tm_min, &local.tm_sec, &consumed) != 6 ||
      static_cast<size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_hour > 23 || local.tm_min > 59 ||
      local.tm_sec > 60 || local.tm_hour < 0 || local.tm_min < 0 || local.tm_sec < 0) {
    return std::nullopt;
  }
  // mktime rewrites `local` in place, so the day as written is kept for comparison: 2026-02-31
  // comes back as day 3.
  const std::tm written = local;
  // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_isdst = -1;  // whatever daylight saving said at that date
  const std::time_t time = std::mktime(&local);
  // mktime rolls 31 February over into March: only a day it keeps as written is valid.
  if (time == static_cast<std::time_t>(-1) || local.tm_mday != written.tm_mday) {
    return std::nullopt;
  }
  return time;
}

}  // namespace game::LocalDateTime
