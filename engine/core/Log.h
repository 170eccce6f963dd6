#pragma once
// Logging with levels and one global switch (the developer options can turn all logging off).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Parses "debug", "info", "warning" or "error"; false when the text is none of them.
bool ParseLogLevel(std::string_view text, LogLevel& level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // The global switch: while off, nothing is written anywhere.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Lines below this level are not printed to the console; sinks still receive them.
  static void SetConsoleLevel(LogLevel level);

  // Extra receivers of every line (tests capture the log this way). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every line logged during its lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  // For reading once no other thread logs any more.
  const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return _lines; }

 private:
  mutable std::mutex _mutex;  // lines may come from a worker thread
  std::vector<std::pair<LogLevel, std::string>> _lines;
  int _sinkId;
};

}  // namespace engine
