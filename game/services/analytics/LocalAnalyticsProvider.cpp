/*
 * Turns each event into one JSON line and appends it to the log file, which is opened anew for
 * each event. The dependency check opens the file for appending too, under the same mutex, so it
 * finds out beforehand whether events can be written.
 */
#include "game/services/analytics/LocalAnalyticsProvider.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"

namespace game {

namespace {

std::string IsoTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // gmtime_r fills the caller's own struct, so two threads logging at once share no buffer.
  gmtime_r(&seconds, &utc);
  char text[64];
  // tm counts years from 1900 and months from 0, so 124 and 0 print as 2024 and 01.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

}  // namespace

const char* ToString(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available: return "Available";
    case AnalyticsDependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

LocalAnalyticsProvider::LocalAnalyticsProvider() : _file(engine::DataDirectory::Path() / FileName) {}

AnalyticsDependencyStatus LocalAnalyticsProvider::CheckAndFixDependencies() {
  std::error_code error;
  // This overload does not throw; a failed lookup counts as a missing directory.
  if (!std::filesystem::is_directory(_file.parent_path(), error)) return AnalyticsDependencyStatus::UnavailableMissing;
  std::lock_guard lock(_mutex);
  std::ofstream probe(_file, std::ios::app);
  return probe ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableOther;
}

void LocalAnalyticsProvider::LogEvent(const std::string& name) {
  const std::string line = nlohmann::ordered_json{{"time", IsoTimeNow()}, {"event", name}}.dump() + "\n";
  std::lock_guard lock(_mutex);
  // The mutex also guards this flag: the first failure sets it and logs, later ones return here.
  if (Append(line) || _writeFailureLogged) return;
  _writeFailureLogged = true;
  engine::Log::Error("Analytics: cannot append to " + _file.string() + "; events are dropped");
}

bool LocalAnalyticsProvider::Append(const std::string& line) {
  std::ofstream out(_file, std::ios::app | std::ios::binary);
  out << line;
  // Buffered output can fail as late as the flush, so the stream is tested after it.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace game
