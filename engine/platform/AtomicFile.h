#pragma once
// Files that are never left half written: the text goes to a temporary file beside the target,
// is flushed to disk and then renamed over the target, so a crash leaves the old or the new file.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Writes the whole file; returns false (with the reason in `error`) when it could not.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content, std::string* error = nullptr);

// What reading a file found. Only regular files are opened for their content: a FIFO or a device
// would block the start-up or never end, and a directory has no text.
struct FileRead {
  enum class Status { Read, Missing, NotRegular, Unreadable };
  Status status = Status::Missing;
  std::string text;     // the whole content when Read
  std::string problem;  // one line naming the file when NotRegular or Unreadable
};
FileRead ReadRegularFile(const std::filesystem::path& path);

// The whole file, or nothing when it does not exist, is not a regular file or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The reason the game could not keep this file (present but a directory, a FIFO, or unreadable),
// or nothing when it is a readable regular file or absent.
std::optional<std::string> UnusableFileProblem(const std::filesystem::path& path);

// Removes the "<file>.tmp-<pid>" files left in `directory` by a process that was killed between
// writing and renaming; a temporary of a process still running is left alone. Returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& directory);

// Moves a damaged file aside as "<name>.bad-<seconds since 1970>" so it is kept for inspection and
// never overwritten; returns the new path (empty when the move failed).
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path);

}  // namespace engine
