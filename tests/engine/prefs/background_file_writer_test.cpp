#include "engine/prefs/background_file_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/faulty_file_system.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

using Call = testing::FaultyFileSystem::Call;
using Paths = std::vector<std::filesystem::path>;

// The writer's thread touches the in-memory files only between a hand-over
// and the end of a Flush, so the test reads them after Flush.
class BackgroundFileWriterTest : public ::testing::Test {
 protected:
  BackgroundFileWriterTest() { files_.CreateFolders("/data"); }

  const std::filesystem::path a_ = "/data/a.json";
  const std::filesystem::path b_ = "/data/b.json";
  testing::FaultyFileSystem files_;
  LogCapture log_;
  BackgroundFileWriter writer_;
};

TEST_F(BackgroundFileWriterTest, SavesOfAFrameAreMergedAndWrittenInTheOrderOfTheirFirstSave) {
  writer_.Save(b_, "b1", Replaced::Dropped);
  writer_.Save(a_, "a1", Replaced::Dropped);
  writer_.Save(b_, "b2", Replaced::Dropped);
  writer_.Save(b_, "b3", Replaced::Dropped);
  EXPECT_EQ(writer_.Pending(b_), FileSaver::Contents("b3"));
  writer_.EndFrame();
  writer_.Flush();
  EXPECT_EQ(files_.renamed_to(), (Paths{b_, a_}));
  EXPECT_EQ(ReadWholeFile(a_), "a1");
  EXPECT_EQ(ReadWholeFile(b_), "b3");
  EXPECT_EQ(writer_.Pending(a_), std::nullopt);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(BackgroundFileWriterTest, ASaveThatChangesNothingIsNotWritten) {
  writer_.Save(a_, "same", Replaced::Dropped);
  writer_.Flush();
  writer_.Save(a_, "same", Replaced::Dropped);
  writer_.Flush();
  writer_.Save(a_, "other", Replaced::Dropped);
  writer_.Flush();
  EXPECT_EQ(files_.renamed_to(), (Paths{a_, a_}));
}

TEST_F(BackgroundFileWriterTest, ARemovalWaitsInOrderAndReadsAsNoFile) {
  files_.Plant(a_, "old");
  writer_.Save(a_, "new", Replaced::Dropped);
  EXPECT_TRUE(writer_.Remove(a_));
  EXPECT_EQ(writer_.Pending(a_), std::optional<FileSaver::Contents>(FileSaver::Contents()));
  writer_.Flush();
  EXPECT_FALSE(files_.Exists(a_));
  EXPECT_FALSE(writer_.Remove(a_));
}

TEST_F(BackgroundFileWriterTest, AFailedSaveIsReportedOnTheMainThreadAndWrittenWithTheNextBatch) {
  files_.Plant(a_, "old");
  files_.FailNth(Call::Rename, 1);
  writer_.Save(a_, "new", Replaced::Dropped);
  writer_.Flush();
  ASSERT_EQ(log_.Messages(LogType::Error).size(), 1u);
  EXPECT_NE(log_.Messages(LogType::Error)[0].find(a_.string()), std::string::npos);
  EXPECT_EQ(ReadWholeFile(a_), "old");
  EXPECT_EQ(writer_.Pending(a_), FileSaver::Contents("new")) << "reads must still see the failed save";
  // The same save again changes nothing, but the failed one is not dropped.
  writer_.Save(a_, "new", Replaced::Dropped);
  writer_.Save(b_, "b", Replaced::Dropped);
  writer_.EndFrame();
  writer_.Flush();
  EXPECT_EQ(ReadWholeFile(a_), "new");
  EXPECT_EQ(ReadWholeFile(b_), "b");
  EXPECT_EQ(log_.Messages(LogType::Error).size(), 1u);
}

// The writer keeps the buffers of written saves for later ones: a later save
// of another file, a shorter one, or a removal must not carry anything over.
TEST_F(BackgroundFileWriterTest, WrittenSavesLeaveNothingToTheNextOnes) {
  writer_.Save(a_, "a long first text", Replaced::Dropped);
  writer_.Flush();
  writer_.Save(b_, "b1", Replaced::Dropped);
  writer_.Flush();
  writer_.Save(a_, "a2", Replaced::Dropped);
  EXPECT_EQ(writer_.Pending(a_), FileSaver::Contents("a2"));
  EXPECT_EQ(writer_.Pending(b_), std::nullopt);
  writer_.Flush();
  EXPECT_TRUE(writer_.Remove(b_));
  writer_.Flush();
  writer_.Save(b_, "b3", Replaced::Dropped);
  writer_.Flush();
  EXPECT_EQ(files_.renamed_to(), (Paths{a_, b_, a_, b_}));
  EXPECT_EQ(ReadWholeFile(a_), "a2");
  EXPECT_EQ(ReadWholeFile(b_), "b3");
}

TEST_F(BackgroundFileWriterTest, EverySaveStaysAtomicAndKeepsItsPreviousGeneration) {
  writer_.Save(a_, "first", Replaced::KeptAsPrevious);
  writer_.Flush();
  writer_.Save(a_, "second", Replaced::KeptAsPrevious);
  writer_.Flush();
  files_.Crash();
  EXPECT_EQ(ReadWholeFile(a_), "second");
  EXPECT_EQ(ReadWholeFile(PreviousGenerationOf(a_)), "first");
}

// A mark is written once what was saved before it is on disk, whatever
// was saved after it, and not while a save it names failed.
TEST_F(BackgroundFileWriterTest, AMarkIsWrittenOnceTheSavesBeforeItAreOnDisk) {
  writer_.Save(a_, "a1", Replaced::Dropped);
  const FileSaver::Mark first = writer_.Marked();
  EXPECT_FALSE(writer_.Written(first)) << "still in the frame's batch";
  writer_.Save(a_, "a2", Replaced::Dropped);
  EXPECT_FALSE(writer_.Written(first)) << "merged into a later save, still not on disk";
  writer_.Flush();
  EXPECT_TRUE(writer_.Written(first));

  writer_.Save(b_, "b1", Replaced::Dropped);
  EXPECT_TRUE(writer_.Written(first)) << "a later save holds back no earlier mark";
  EXPECT_FALSE(writer_.Written(writer_.Marked()));
  writer_.Flush();
  writer_.Save(b_, "b1", Replaced::Dropped);
  EXPECT_TRUE(writer_.Written(writer_.Marked())) << "a save that changes nothing waits for nothing";

  files_.FailNth(Call::Rename, 1);
  writer_.Save(a_, "a3", Replaced::Dropped);
  const FileSaver::Mark failed = writer_.Marked();
  writer_.Flush();
  EXPECT_FALSE(writer_.Written(failed)) << "the save failed";
  writer_.Save(b_, "b2", Replaced::Dropped);
  writer_.EndFrame();
  writer_.Flush();
  EXPECT_EQ(ReadWholeFile(a_), "a3");
  EXPECT_TRUE(writer_.Written(failed));
}

TEST(BackgroundFileWriterQuitTest, TheWriterFlushesWhatIsPendingWhenItEnds) {
  const testing::ScopedDataFolder folder;
  const auto target = folder.path() / "App" / "quit.json";
  {
    BackgroundFileWriter writer;
    writer.Save(target, "saved at quit", Replaced::Dropped);
  }
  EXPECT_EQ(ReadWholeFile(target), "saved at quit");
}

}  // namespace
}  // namespace engine
