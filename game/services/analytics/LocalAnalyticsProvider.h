#pragma once
// Analytics that never leave the machine: one JSON object per event, {"time": ISO 8601 UTC,
// "event": name}, appended to <data dir>/analytics.jsonl. A line is written whole under a lock,
// so events from the worker thread and the main thread never interleave.

#include <filesystem>
#include <mutex>
#include <string>

#include "game/services/analytics/AnalyticsProvider.h"

namespace game {

class LocalAnalyticsProvider final : public AnalyticsProvider {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  // The log in the game's data directory.
  LocalAnalyticsProvider();
  explicit LocalAnalyticsProvider(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& File() const { return _file; }
  std::string Name() const override { return "Local"; }
  // Available when the log's directory exists and the log can be opened for appending.
  AnalyticsDependencyStatus CheckAndFixDependencies() override;
  // A failed write is logged once; the game goes on without the event.
  void LogEvent(const std::string& name) override;

 private:
  bool Append(const std::string& line);

  std::filesystem::path _file;
  std::mutex _mutex;
  bool _writeFailureLogged = false;
};

}  // namespace game
