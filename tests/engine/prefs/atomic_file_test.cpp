#include "engine/prefs/atomic_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/prefs/faulty_file_system.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  testing::ScopedDataFolder folder_;
};

TEST_F(AtomicFileTest, CreatesFoldersWritesBytesAndLeavesNoTemporary) {
  const auto target = folder_.path() / "a" / "b" / "c.json";
  WriteFileAtomically(target, std::string_view("x\0y\n", 4));
  EXPECT_EQ(ReadWholeFile(target), std::string("x\0y\n", 4));
  EXPECT_FALSE(std::filesystem::exists(TemporarySiblingOf(target)));
  EXPECT_EQ(TemporarySiblingOf(target).filename(), "c.json.temp");
}

TEST_F(AtomicFileTest, ReplacesAnExistingFileWhole) {
  const auto target = folder_.path() / "f.txt";
  WriteFileAtomically(target, "a long first content");
  WriteFileAtomically(target, "short");
  EXPECT_EQ(ReadWholeFile(target), "short");
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
  const auto target = folder_.path() / "keep.txt";
  WriteFileAtomically(target, "old");
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directories(TemporarySiblingOf(target));
  EXPECT_THROW(WriteFileAtomically(target, "new"), std::filesystem::filesystem_error);
  EXPECT_EQ(ReadWholeFile(target), "old");
}

TEST_F(AtomicFileTest, AWriterInPiecesReplacesTheFileOnlyOnCommit) {
  const auto target = folder_.path() / "pieces" / "p.bin";
  WriteFileAtomically(target, "old");
  {
    AtomicFileWriter writer(target);
    writer.Write("ne");
    writer.Write("w");
    EXPECT_EQ(ReadWholeFile(target), "old");
    writer.Commit();
  }
  EXPECT_EQ(ReadWholeFile(target), "new");
  EXPECT_FALSE(std::filesystem::exists(TemporarySiblingOf(target)));
}

TEST_F(AtomicFileTest, AWriterDroppedUncommittedLeavesTheOldFileAndNoTemporary) {
  const auto target = folder_.path() / "dropped.bin";
  WriteFileAtomically(target, "old");
  {
    AtomicFileWriter writer(target);
    writer.Write("half of the ne");
    EXPECT_TRUE(std::filesystem::exists(TemporarySiblingOf(target)));
  }
  EXPECT_EQ(ReadWholeFile(target), "old");
  EXPECT_FALSE(std::filesystem::exists(TemporarySiblingOf(target)));
}

TEST_F(AtomicFileTest, ReadErrorsNameTheFile) {
  const auto missing = folder_.path() / "missing.txt";
  try {
    ReadWholeFile(missing);
    FAIL() << "no exception";
  } catch (const std::filesystem::filesystem_error& error) {
    EXPECT_EQ(error.path1(), missing);
  }
  EXPECT_THROW(ReadWholeFile(folder_.path()), std::filesystem::filesystem_error);
}

// Past the file-size limit (ulimit -f) a save fails like any other write;
// the default SIGXFSZ would kill the game at its first save.
TEST_F(AtomicFileTest, ASaveOverTheFileSizeLimitFailsWithoutKillingTheProcess) {
  const auto target = folder_.path() / "big.json";
  WriteFileAtomically(target, "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      WriteFileAtomically(target, std::string(4096, 'x'));
    } catch (const std::filesystem::filesystem_error&) {
      ::_exit(0);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadWholeFile(target), "old");
}

using Call = testing::FaultyFileSystem::Call;

class AtomicFileFaultTest : public ::testing::Test {
 protected:
  AtomicFileFaultTest() { files_.Plant(target_, "old"); }

  const std::filesystem::path target_ = "/data/App/f.json";
  testing::FaultyFileSystem files_;
  LogCapture log_;
};

// Skipping the file's fsync before the rename would leave an empty file.
TEST_F(AtomicFileFaultTest, ASavedFileSurvivesACrashWhole) {
  WriteFileAtomically(target_, "new");
  files_.Crash();
  EXPECT_EQ(ReadWholeFile(target_), "new");
  EXPECT_FALSE(files_.Exists(TemporarySiblingOf(target_)));
}

class AtomicFileFailedCallTest : public AtomicFileFaultTest, public ::testing::WithParamInterface<Call> {};

TEST_P(AtomicFileFailedCallTest, KeepsTheOldFileBeforeAndAfterACrash) {
  files_.FailNth(GetParam(), 1);
  EXPECT_THROW(WriteFileAtomically(target_, "new"), std::filesystem::filesystem_error);
  EXPECT_EQ(ReadWholeFile(target_), "old");
  files_.Crash();
  EXPECT_EQ(ReadWholeFile(target_), "old");
  // The next save goes through and replaces a stale temporary file.
  WriteFileAtomically(target_, "newer");
  EXPECT_EQ(ReadWholeFile(target_), "newer");
  EXPECT_FALSE(files_.Exists(TemporarySiblingOf(target_)));
}

INSTANTIATE_TEST_SUITE_P(Table, AtomicFileFailedCallTest,
                         ::testing::Values(Call::Open, Call::Write, Call::Sync, Call::Close, Call::Rename));

// The same when the save keeps the replaced file as the previous generation,
// failing also where it makes that generation.
class KeptAsPreviousFailedCallTest : public AtomicFileFaultTest, public ::testing::WithParamInterface<Call> {};

TEST_P(KeptAsPreviousFailedCallTest, KeepsTheOldFileAndItsPreviousGeneration) {
  files_.Plant(PreviousGenerationOf(target_), "older");
  files_.FailNth(GetParam(), 1);
  EXPECT_THROW(WriteFileAtomically(target_, "new", Replaced::KeptAsPrevious), std::filesystem::filesystem_error);
  EXPECT_EQ(ReadWholeFile(target_), "old");
  files_.Crash();
  EXPECT_EQ(ReadWholeFile(target_), "old");
  EXPECT_EQ(ReadWholeFile(PreviousGenerationOf(target_)), "older");
}

INSTANTIATE_TEST_SUITE_P(Table, KeptAsPreviousFailedCallTest,
                         ::testing::Values(Call::Open, Call::Write, Call::Sync, Call::Close, Call::Remove, Call::Link,
                                           Call::Rename));

// The new contents are in place: a failed folder flush is no failed save.
TEST_F(AtomicFileFaultTest, AFailedFolderFlushIsLoggedNotThrown) {
  files_.FailNth(Call::SyncFolder, 1);
  EXPECT_NO_THROW(WriteFileAtomically(target_, "new"));
  EXPECT_EQ(ReadWholeFile(target_), "new");
  ASSERT_EQ(log_.Messages(LogType::Warning).size(), 1u);
  EXPECT_NE(log_.Messages(LogType::Warning)[0].find(target_.string()), std::string::npos);
}

// A save stopped before each of its steps in turn, as a kill stops it, and
// then the same with a power cut after the kill: the store is never missing,
// it holds the old or the new text, and once it holds the new one its
// previous generation holds the old one. The next run's save goes through.
TEST(AtomicFileStopTest, AStoreIsNeverMissingWhereverItsSaveIsStopped) {
  const std::filesystem::path target = "/data/App/f.json";
  const std::filesystem::path previous = PreviousGenerationOf(target);
  for (const bool power_cut : {false, true}) {
    bool saw_old = false;
    bool saw_new = false;
    for (int step = 1;; ++step) {
      SCOPED_TRACE(::testing::Message() << "stopped before step " << step << (power_cut ? ", then a power cut" : ""));
      testing::FaultyFileSystem files;
      files.Plant(target, "old");
      files.Plant(previous, "older");
      files.StopBefore(step);
      try {
        WriteFileAtomically(target, "new", Replaced::KeptAsPrevious);
        // Every step taken: the save has been stopped at each one. After a
        // power cut the new text counts only once the folder is flushed.
        ASSERT_TRUE(saw_old && (saw_new || power_cut));
        break;
      } catch (const testing::FaultyFileSystem::Stopped&) {
      }
      if (power_cut) files.Crash();
      files.Restart();
      ASSERT_TRUE(files.Exists(target) && !files.IsFolder(target));
      const std::string held = ReadWholeFile(target);
      ASSERT_TRUE(held == "old" || held == "new") << held;
      if (held == "new") EXPECT_EQ(ReadWholeFile(previous), "old");
      saw_old = saw_old || held == "old";
      saw_new = saw_new || held == "new";
      WriteFileAtomically(target, "newer", Replaced::KeptAsPrevious);
      EXPECT_EQ(ReadWholeFile(target), "newer");
      EXPECT_EQ(ReadWholeFile(previous), held);
      EXPECT_FALSE(files.Exists(TemporarySiblingOf(target)));
    }
  }
}

TEST_F(AtomicFileFaultTest, RemovingAFileRemovesItsStaleTemporaryToo) {
  files_.Plant(TemporarySiblingOf(target_), "half a save");
  EXPECT_TRUE(RemoveFile(target_));
  EXPECT_FALSE(files_.Exists(target_));
  EXPECT_FALSE(files_.Exists(TemporarySiblingOf(target_)));
  EXPECT_FALSE(RemoveFile(target_));
}

TEST_F(AtomicFileFaultTest, KeepAsideNeverOverwritesAnEarlierCopy) {
  EXPECT_EQ(KeepAside(target_), "/data/App/f.json.unreadable");
  files_.Plant(target_, "second");
  EXPECT_EQ(KeepAside(target_), "/data/App/f.json.unreadable-2");
  EXPECT_EQ(ReadWholeFile("/data/App/f.json.unreadable"), "old");
  EXPECT_EQ(ReadWholeFile("/data/App/f.json.unreadable-2"), "second");
  EXPECT_FALSE(files_.Exists(target_));
}

}  // namespace
}  // namespace engine
