#pragma once
// Files that are never left half written: the text goes to a temporary file beside the target,
// is flushed to disk and then renamed over the target, so a crash leaves the old or the new file.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Writes the whole file; returns false (with the reason in `error`) when it could not.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content, std::string* error = nullptr);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Moves a damaged file aside as "<name>.bad-<seconds since 1970>" so it is kept for inspection and
// never overwritten; returns the new path (empty when the move failed).
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path);

}  // namespace engine
