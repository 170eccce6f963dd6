// Reading and writing the files the game keeps: only regular files are read, and temporaries of
// an interrupted write do not pile up.

#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/TestApp.h"

namespace {

// Opening a fifo for reading normally waits until a writer comes, so a reader that opened first
// and checked the kind of file afterwards would hang here.
TEST(AtomicFileTest, OnlyARegularFileIsReadAndAnythingElseIsNamedWithoutBlocking) {
  test::TestApp app;
  const auto dir = app.DataDir();
  std::ofstream(dir / "plain") << "text";
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* name;
    engine::FileRead::Status status;
    const char* problem;
  };
  const Case cases[] = {
      {"plain", engine::FileRead::Status::Read, ""},
      {"absent", engine::FileRead::Status::Missing, ""},
      {"folder", engine::FileRead::Status::NotRegular, "folder is a directory, not a file"},
      {"fifo", engine::FileRead::Status::NotRegular, "fifo is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::FileRead read = engine::ReadRegularFile(dir / c.name);
    EXPECT_EQ(read.status, c.status);
    // An empty text is found at position 0, so for plain and absent this check passes whatever the
    // problem says. The next line is stricter: UnusableFileProblem must give nothing for both, so
    // a missing file is not a problem.
    EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    EXPECT_EQ(engine::UnusableFileProblem(dir / c.name).has_value(), *c.problem != '\0');
  }
  EXPECT_EQ(engine::ReadWholeFile(dir / "plain"), "text");
  EXPECT_EQ(engine::ReadWholeFile(dir / "fifo"), std::nullopt);
}

TEST(AtomicFileTest, TemporariesOfAFinishedWriterGoAndThoseOfARunningOneStay) {
  test::TestApp app;
  const auto dir = app.DataDir();
  const pid_t child = ::fork();
  // _exit skips destructors and exit handlers, so the child never tears down its copy of app.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a process that is gone, as one killed mid-write
  // The wait also reaps the child. Without it the pid would linger as a zombie and still look like
  // an existing process.
  const std::string dead = "MainProfile.json.tmp-" + std::to_string(child);
  const std::string mine = "prefs.json.tmp-" + std::to_string(::getpid());
  const std::string running = "prefs.json.tmp-1";  // init never ends
  for (const std::string& name : {dead, mine, running, std::string("notes.tmp-x"), std::string("MainProfile.json")}) {
    std::ofstream(dir / name) << "x";
  }
  // Just the dead child's file goes: two others name live processes, notes.tmp-x has no number
  // after the dash, and MainProfile.json has no temporary suffix.
  EXPECT_EQ(engine::RemoveStaleTemporaries(dir), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / dead));
  for (const std::string& name : {mine, running, std::string("notes.tmp-x"), std::string("MainProfile.json")}) {
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  }
}

}  // namespace
