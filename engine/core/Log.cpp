/*
 * Prints log lines to stderr and passes them to registered callbacks, all through one state
 * created on first use. A write checks the switch and prints under the state mutex, copies the
 * sink list, then calls the sinks under the dispatch lock. Code that needs both locks takes the
 * dispatch lock first, so writing and removing cannot deadlock each other. LogCapture is a sink
 * tied to an object's lifetime that stores lines for searching.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  // Held while sinks run, so a sink that RemoveSink has returned for is never called again,
  // even by a line logged on another thread. Recursive: a sink may log itself.
  std::recursive_mutex dispatch;
  bool enabled = true;
  LogLevel consoleLevel = LogLevel::Info;
  // Ids count up and are not reused, so the check in Write cannot mistake a newer sink for a
  // removed one.
  int nextSinkId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

bool ParseLogLevel(std::string_view text, LogLevel& level) {
  for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    if (text == LevelName(candidate)) {
      level = candidate;
      return true;
    }
  }
  return false;
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  // Sinks are copied out so a sink may log or remove itself without deadlocking.
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (!state.enabled) return;
    if (level >= state.consoleLevel) {
      // The explicit length is needed because a string_view need not end in a null character.
      std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    sinks = state.sinks;
  }
  std::lock_guard dispatching(state.dispatch);
  for (auto& [id, sink] : sinks) {
    // Checked again before each call, since a sink earlier in this loop may have removed this one
    // after the copy. The state mutex is released before the sink runs.
    const bool stillThere = [&] {
      std::lock_guard lock(state.mutex);
      return std::any_of(state.sinks.begin(), state.sinks.end(), [id = id](const auto& entry) { return entry.first == id; });
    }();
    if (stillThere) sink(level, message);
  }
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}

bool Log::Enabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextSinkId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard dispatching(State().dispatch);
  std::lock_guard lock(State().mutex);
  std::erase_if(State().sinks, [id](const auto& entry) { return entry.first == id; });
}

// _sinkId is declared last, so _mutex and _lines already exist when another thread may start
// calling the sink.
LogCapture::LogCapture()
    : _sinkId(Log::AddSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(level, text);
      })) {}

// Once RemoveSink returns, no other thread is still inside the lambda that uses this object.
LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(_mutex);
  int count = 0;
  for (const auto& [level, line] : _lines) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace engine
