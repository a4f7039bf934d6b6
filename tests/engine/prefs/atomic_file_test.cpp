#include "engine/prefs/atomic_file.h"

#include <gtest/gtest.h>

#include "engine/prefs/scoped_data_folder.h"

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

}  // namespace
}  // namespace engine
