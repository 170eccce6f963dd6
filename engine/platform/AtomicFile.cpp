/*
 * Writes, reads and tidies files through POSIX calls. A write goes to a sibling file whose name
 * carries the process id, then is synced and renamed over the target; the clean-up parses that id
 * back out of the name to tell leftovers from writes in progress. The two helpers that return an
 * optional share one reader, which sorts each outcome into a status.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Reads errno, so callers that clean up call it before close and unlink, which could overwrite the
// reason.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, const std::string& content) {
  size_t written = 0;
  // A write may take only part of the data: if 4 of 10 bytes go out, the next round starts at
  // offset 4 with 6 left. Empty content skips the loop and succeeds.
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

constexpr std::string_view TemporaryMark = ".tmp-";

// Stays in the target's directory because rename cannot cross file systems. For process 42, "save"
// becomes "save.tmp-42".
std::filesystem::path TemporaryOf(const std::filesystem::path& path) {
  return path.string() + std::string(TemporaryMark) + std::to_string(::getpid());
}

// The writer's process id of a "<file>.tmp-<pid>" name, or 0 when the name is no temporary.
pid_t WriterOfTemporary(const std::string& name) {
  // The last mark counts, so "a.tmp-1.tmp-42" yields 42. A mark at position 0 has no file name
  // before it.
  const auto mark = name.rfind(TemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string digits = name.substr(mark + TemporaryMark.size());
  // Nine digits at most keep the number within a 32-bit pid and stol from throwing.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does, but
// belongs to someone else.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

FileRead Problem(FileRead::Status status, const std::string& problem) {
  FileRead read;
  read.status = status;
  read.problem = problem;
  return read;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = TemporaryOf(path);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temp.string());
  // The sync comes before the rename; otherwise a crash could leave the new name pointing at
  // content that never reached the disk.
  if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
    Fail(error, "cannot write " + temp.string());
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Fail(error, "cannot replace " + path.string());
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself must reach the disk too, or a power loss may bring back the old entry.
  const auto directory = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place, so a directory that cannot be opened does not
  // make the write fail.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

FileRead ReadRegularFile(const std::filesystem::path& path) {
  // Non-blocking, so that opening a FIFO returns at once and is refused below instead of waiting
  // for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // ENOTDIR means a parent in the path is itself a file, so the target cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return Problem(FileRead::Status::Missing, {});
    return Problem(FileRead::Status::Unreadable, path.string() + " cannot be read: " + std::strerror(errno));
  }
  struct stat status {};
  // Checks the open descriptor rather than the path, so the file tested is the one read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool directory = S_ISDIR(status.st_mode);
    ::close(fd);
    return Problem(FileRead::Status::NotRegular,
                   path.string() + (directory ? " is a directory, not a file" : " is not a regular file"));
  }
  FileRead read;
  read.status = FileRead::Status::Read;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Replaces the whole result, dropping any text gathered before the error.
      read = Problem(FileRead::Status::Unreadable, path.string() + " cannot be read: " + std::strerror(errno));
      break;
    }
    read.text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return read;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  FileRead read = ReadRegularFile(path);
  if (read.status != FileRead::Status::Read) return std::nullopt;
  return std::move(read.text);
}

std::optional<std::string> UnusableFileProblem(const std::filesystem::path& path) {
  const FileRead read = ReadRegularFile(path);
  // A missing file is no problem here.
  if (read.status == FileRead::Status::Read || read.status == FileRead::Status::Missing) return std::nullopt;
  return read.problem;
}

int RemoveStaleTemporaries(const std::filesystem::path& directory) {
  int removed = 0;
  std::error_code ec;
  // With the error code, a directory that cannot be opened gives an empty loop and a result of 0.
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    const pid_t writer = WriterOfTemporary(entry.path().filename().string());
    // Zero must not reach kill, which would take it as the caller's own process group.
    if (writer <= 0 || writer == ::getpid() || ProcessRuns(writer)) continue;
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    if (std::filesystem::remove(entry.path(), typeError)) ++removed;
  }
  return removed;
}

std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path target = path.string() + ".bad-" + std::to_string(seconds);
  // rename would silently replace an existing target, so a second file set aside in second 100
  // becomes ".bad-100-1".
  for (int suffix = 1; std::filesystem::exists(target); ++suffix) {
    target = path.string() + ".bad-" + std::to_string(seconds) + "-" + std::to_string(suffix);
  }
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  return ec ? std::filesystem::path() : target;
}

}  // namespace engine
