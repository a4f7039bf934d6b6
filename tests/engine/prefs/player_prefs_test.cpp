/*
 * Checks the preferences store from its getters down to the exact bytes of its file. Values live
 * in memory until Save writes them as JSON, and the first getter after a folder change loads the
 * file. The plain tests work on a real temporary folder; those about unreadable or unmovable files
 * put an in-memory file system in its place, plant the bytes, choose the call to fail, and then
 * touch the store. That order matters, since the first access does the loading.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/faulty_file_system.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // A new folder makes the preferences load afresh.
  testing::ScopedDataFolder folder_;
};

TEST_F(PlayerPrefsTest, DefaultsWhenAbsentAndNoFileWithoutSave) {
  EXPECT_EQ(PlayerPrefs::GetInt("n", 7), 7);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "d");
  EXPECT_FALSE(PlayerPrefs::HasKey("n"));
  PlayerPrefs::SetInt("n", 3);
  EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
}

TEST_F(PlayerPrefsTest, ValuesSurviveAReloadFromTheFile) {
  PlayerPrefs::SetInt("KVR_SoundManager_SoundEnabled", 1);
  // A whole number must come back as a float. Written to the file as a bare 2 it could not be told
  // from an int, and GetFloat would give its default.
  PlayerPrefs::SetFloat("volume", 2.0f);
  PlayerPrefs::SetFloat("ratio", 0.1f);
  PlayerPrefs::SetString("name", "é \"q\"");
  PlayerPrefs::Save();
  {
    // Switching folders and back forces a fresh read of the file.
    const testing::ScopedDataFolder other;
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  }
  EXPECT_EQ(PlayerPrefs::GetInt("KVR_SoundManager_SoundEnabled"), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 2.0f);
  // Compared exactly, not nearly: 0.1f has no exact binary form, so the file must carry enough
  // digits to rebuild the same float.
  EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "é \"q\"");
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherTypeGivesItsDefault) {
  PlayerPrefs::SetInt("i", 4);
  PlayerPrefs::SetFloat("f", 4.0f);
  PlayerPrefs::SetString("s", "4");
  // Nothing converts between types: even 4.0, which would fit an int, and "4", which would parse
  // as one, count as absent for GetInt.
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetString("f", "x"), "x");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  PlayerPrefs::SetString("a", "1");
  PlayerPrefs::SetString("b", "2");
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{\n  \"b\": \"2\"\n}");
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  // Deleting everything leaves a file with an empty object, not a missing file.
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{}");
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ABrokenFileIsReportedAndKeptUntilTheNextSave) {
  WriteFileAtomically(PlayerPrefs::FilePath(), "{broken");
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetString("a", "d"), "d");
  ASSERT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.Contains(PlayerPrefs::FilePath().string()));
  // Loading leaves the broken bytes where they are, so someone can still rescue them until a save
  // takes their place.
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{broken");
  PlayerPrefs::SetString("a", "v");
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{\n  \"a\": \"v\"\n}");
}

TEST_F(PlayerPrefsTest, AFailedSaveStaysPendingAndLosesNothing) {
  PlayerPrefs::SetInt("a", 1);
  // A folder sits where the temporary file should go. It cannot be opened for writing, so the save
  // fails before it can replace the real file.
  std::filesystem::create_directories(TemporarySiblingOf(PlayerPrefs::FilePath()));
  {
    LogCapture log;
    PlayerPrefs::Save();
    EXPECT_EQ(log.Count(LogType::Error), 1u);
  }
  std::filesystem::remove(TemporarySiblingOf(PlayerPrefs::FilePath()));
  // No setter runs between the two saves, so the value gets out only if the failed save left it
  // marked as unsaved.
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{\n  \"a\": 1\n}");
}

// One way for the stored file to be unusable. With read_fails the bytes may be perfectly good
// JSON; the load fails because the read itself does.
struct UnreadableCase {
  const char* name;
  std::string bytes;
  bool read_fails;
};

// The base's folder_ is built before files_, so the file path already lies in the new folder when
// the in-memory file system takes over. Members are destroyed in reverse, which ends the log
// capture and the fake files before the folder is removed.
class UnreadablePrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  std::filesystem::path Aside() const {
    std::filesystem::path aside = PlayerPrefs::FilePath();
    // On a path, += appends to the last name without a separator, so p/x becomes p/x.unreadable,
    // not a file inside a folder p/x.
    return aside += ".unreadable";
  }
  testing::FaultyFileSystem files_;
  LogCapture log_;
};

// The first save of a run (an inventory grant) must not wipe coins the
// store could not read.
TEST_P(UnreadablePrefsTest, IsKeptAsideBeforeTheFirstSave) {
  files_.Plant(PlayerPrefs::FilePath(), GetParam().bytes);
  // The next read is the store's own load in the getter below. The ReadWholeFile calls further
  // down come later and succeed.
  if (GetParam().read_fails) files_.FailNth(testing::FaultyFileSystem::Call::Read, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  PlayerPrefs::SetInt("granted", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(Aside()), GetParam().bytes);
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{\n  \"granted\": 1\n}");
  EXPECT_TRUE(log_.Contains(Aside().string()));
  // Kept aside once: later saves just save.
  PlayerPrefs::SetInt("granted", 2);
  PlayerPrefs::Save();
  // By now the file is one the store wrote itself, so a second save must not move it aside under a
  // numbered name.
  EXPECT_FALSE(files_.Exists(std::filesystem::path(Aside()) += "-2"));
}

TEST_P(UnreadablePrefsTest, IsRestoredFromThePreviousGeneration) {
  files_.Plant(PlayerPrefs::FilePath(), GetParam().bytes);
  files_.Plant(PreviousGenerationOf(PlayerPrefs::FilePath()), R"({"coins": 7})");
  if (GetParam().read_fails) files_.FailNth(testing::FaultyFileSystem::Call::Read, 1);
  // In the read_error row the main file holds 12, yet 7 is expected: what could not be read does
  // not count, and the older file does.
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), 7);
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
  // No Save has run, so it is the load that puts the older bytes back under the main name.
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), R"({"coins": 7})");
  EXPECT_EQ(ReadWholeFile(Aside()), GetParam().bytes);
}

// The rows fail at different stages: cut inside a key, unreadable on disk, valid JSON that is an
// array at the top, and 100000 arrays nested in one another, which is well formed but must still
// be treated as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadablePrefsTest,
    ::testing::Values(UnreadableCase{"truncated", R"({"coins": 12, "na)", false},
                      UnreadableCase{"read_error", R"({"coins": 12})", true},
                      UnreadableCase{"not_an_object", "[12]", false},
                      UnreadableCase{"deep", "{\"coins\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, AStoreThatCannotBeKeptAsideIsNotOverwritten) {
  testing::FaultyFileSystem files;
  const LogCapture log;
  files.Plant(PlayerPrefs::FilePath(), "{cut");
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  // The load has already failed; now the cut file cannot be renamed out of the way either. Save
  // must then give up, since going on would destroy the last copy.
  files.FailAll(testing::FaultyFileSystem::Call::Rename);
  PlayerPrefs::SetInt("granted", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{cut");
  files.Heal();
  // The granted value is still pending from the refused save, so healing the file system and
  // saving again is enough.
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{\n  \"granted\": 1\n}");
}

TEST_F(PlayerPrefsTest, InvalidUtf8IsSavedAsReplacementCharacters) {
  // C3 opens a two-byte UTF-8 sequence whose second byte is missing. The file gets EF BF BD, the
  // encoding of U+FFFD, in its place, and the rest of the string is kept.
  PlayerPrefs::SetString("name", "caf\xC3");
  PlayerPrefs::Save();
  EXPECT_EQ(ReadWholeFile(PlayerPrefs::FilePath()), "{\n  \"name\": \"caf\xEF\xBF\xBD\"\n}");
}

}  // namespace
}  // namespace engine
