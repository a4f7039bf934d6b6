/*
 * Exercises a preference store that keeps int, float, string and bool values in four separate JSON
 * files. Setters change memory first, and the saving mode decides when the files follow: at once,
 * on the next raised frame, or at a later save. A save writes the stores that have unsaved
 * changes, so pause, Dispose and destruction can flush what is still pending. StubEvents lets a
 * test raise the frame and pause events itself, and the files are read back from a scratch data
 * folder to see exactly what was written and when.
 */
#include "foundation/player_prefs_host.h"

#include <gtest/gtest.h>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace foundation {
namespace {

namespace fs = std::filesystem;
using Mode = PlayerPrefsDiskSavingMode;

// The event service stands alone: tests raise its frame and pause events.
class StubEvents final : public IUnityEventsService {
 public:
  engine::Event<>& EachSecond() override { return second_; }
  engine::Event<>& EachFrame() override { return frame_; }
  engine::Event<bool>& ApplicationPausedChanged() override { return paused_; }
  engine::Event<>& ApplicationPauseButtonPressed() override { return back_; }
  engine::Event<bool>& ApplicationFocusChanged() override { return focus_; }
  void Initialize() override {}
  void Dispose() override {}

 private:
  engine::Event<> second_, frame_, back_;
  engine::Event<bool> paused_, focus_;
};

class PlayerPrefsHostTest : public ::testing::Test {
 protected:
  fs::path File(const char* relative) const { return folder_.path() / relative; }
  std::string Text(const char* relative) const { return engine::ReadWholeFile(File(relative)); }
  // Modification marker: the file's contents, or "<none>".
  std::string Snapshot(const char* relative) const { return fs::exists(File(relative)) ? Text(relative) : "<none>"; }

  // A test's host is a local variable, so it is destroyed before these members, and its last write
  // still lands in the scratch folder.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  std::shared_ptr<StubEvents> events_ = std::make_shared<StubEvents>();
};

TEST_F(PlayerPrefsHostTest, AFreshInstallGivesDefaultsAndWritesNothing) {
  PlayerPrefsHost prefs(events_);
  EXPECT_EQ(prefs.GetInt("x", 7), 7);
  EXPECT_EQ(prefs.GetString("PlayerInfiniteLivesEndTimeSystemDate", ""), "");
  EXPECT_FALSE(prefs.GetBool("TutorialFinished", false));
  EXPECT_FALSE(prefs.HasKey("x"));
  prefs.Dispose();
  // Reading defaults does not mark a store as changed, so even Dispose has nothing to write and
  // the folder is not created.
  EXPECT_FALSE(fs::exists(File("App")));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PlayerPrefsHostTest, ImmediateWritesAtOnceAndSurvivesARestart) {
  {
    PlayerPrefsHost prefs(events_);
    prefs.SetBool("TutorialFinished", true, Mode::Immediate);
    EXPECT_EQ(Text(PlayerPrefsHost::PathBool), "{\n  \"TutorialFinished\": true\n}");
  }
  PlayerPrefsHost restarted(events_);
  EXPECT_TRUE(restarted.GetBool("TutorialFinished", false));
}

TEST_F(PlayerPrefsHostTest, NextFrameSetsAreWrittenOnceOnTheNextFrame) {
  PlayerPrefsHost prefs(events_);
  prefs.SetInt("a", 1, Mode::NextFrame);
  prefs.SetInt("b", 2, Mode::NextFrame);
  prefs.SetInt("c", 3, Mode::NextFrame);
  EXPECT_FALSE(fs::exists(File(PlayerPrefsHost::PathInt)));
  events_->EachFrame().Raise();
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"a\": 1,\n  \"b\": 2,\n  \"c\": 3\n}");
  // A repeated save would write the same text and go unnoticed. With the file removed, it would
  // show by bringing the file back.
  fs::remove(File(PlayerPrefsHost::PathInt));
  events_->EachFrame().Raise();
  EXPECT_FALSE(fs::exists(File(PlayerPrefsHost::PathInt))) << "a second frame wrote again";
}

TEST_F(PlayerPrefsHostTest, TheNextFrameSaveAlsoWritesStoresChangedWithoutSaving) {
  PlayerPrefsHost prefs(events_);
  prefs.SetString("a", "v", Mode::DoNotSave);
  prefs.SetInt("b", 1, Mode::NextFrame);
  EXPECT_EQ(Snapshot(PlayerPrefsHost::PathString), "<none>");
  // One frame saves all stores with unsaved changes, not just the one that asked for it. The
  // string set with DoNotSave is written too, while the untouched float store gets no file.
  events_->EachFrame().Raise();
  EXPECT_EQ(Text(PlayerPrefsHost::PathString), "{\n  \"a\": \"v\"\n}");
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"b\": 1\n}");
  EXPECT_EQ(Snapshot(PlayerPrefsHost::PathFloat), "<none>");
}

TEST_F(PlayerPrefsHostTest, DeleteKeyRemovesOnlyTheFirstStoreInOrder) {
  PlayerPrefsHost prefs(events_);
  prefs.SetInt("k", 1, Mode::Immediate);
  prefs.SetString("k", "s", Mode::Immediate);
  EXPECT_TRUE(prefs.HasKey("k"));
  // The int store comes before the string store in the search, and deletion stops at the first
  // match. "k" is therefore gone as an int, which now reads as the default -1, but still present
  // as the string "s".
  prefs.DeleteKey("k", Mode::Immediate);
  EXPECT_TRUE(prefs.HasKey("k"));
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  EXPECT_EQ(prefs.GetString("k", ""), "s");
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{}");
  const std::string before = Text(PlayerPrefsHost::PathString);
  // Deleting a key that no store holds changes nothing on disk, even with Immediate.
  prefs.DeleteKey("missing", Mode::Immediate);
  EXPECT_EQ(Text(PlayerPrefsHost::PathString), before);
}

TEST_F(PlayerPrefsHostTest, DeleteAllLeavesFourEmptyObjects) {
  PlayerPrefsHost prefs(events_);
  prefs.SetFloat("f", 1.5f, Mode::Immediate);
  // Only the float store held a value, yet all four files appear. Clearing counts as a change even
  // for a store that was already empty.
  prefs.DeleteAll(Mode::Immediate);
  for (const char* path :
       {PlayerPrefsHost::PathInt, PlayerPrefsHost::PathFloat, PlayerPrefsHost::PathString, PlayerPrefsHost::PathBool})
    EXPECT_EQ(Text(path), "{}") << path;
}

TEST_F(PlayerPrefsHostTest, ABlankFileLoadsEmptyAndIsReplacedByTheNextSave) {
  fs::create_directories(File("App/PlayerPrefs"));
  engine::WriteFileAtomically(File(PlayerPrefsHost::PathString), "   \n ");
  PlayerPrefsHost prefs(events_);
  EXPECT_FALSE(prefs.HasKey("a"));
  // A blank file is not valid JSON, so it is logged and the store starts empty. Loading leaves the
  // file as it was; the next save replaces it.
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 1u);
  EXPECT_EQ(Text(PlayerPrefsHost::PathString), "   \n ");
  prefs.SetString("a", "b", Mode::Immediate);
  EXPECT_EQ(Text(PlayerPrefsHost::PathString), "{\n  \"a\": \"b\"\n}");
}

// The bool store is written once (the tutorial's flag), so it has no save
// before its last. Damaged, it still comes back with what it held, and the
// damaged file is kept aside; a folder in its place too.
TEST_F(PlayerPrefsHostTest, AStoreSavedOnceComesBackWhateverDamagesIt) {
  const fs::path path = File(PlayerPrefsHost::PathBool);
  // The += operator appends to the file name without adding a separator, so the kept file lies
  // next to the original.
  const fs::path aside = fs::path(path) += ".unreadable";
  // 100,000 nested arrays would take one stack frame per bracket in a recursive reader, so this
  // input must be refused before it exhausts the stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The cases are text cut off midway, bytes starting with a zero, a value of the wrong type, a
  // root that is not an object, and extreme nesting. The length 10 is given because a plain C
  // string would end at the leading zero byte. "<folder>" is a marker for the branch below, not
  // file content.
  for (const std::string& damage :
       {std::string("{\"TutorialFinished\": tr"), std::string("\0\xff\x01garbage", 10),
        std::string("{\"TutorialFinished\": \"yes\"}"), std::string("[true]"), deep, std::string("<folder>")}) {
    SCOPED_TRACE(damage.substr(0, 30));
    // Also clears the file set aside in the previous round, so the later check on it speaks for
    // this round.
    fs::remove_all(folder_.path() / "App");
    {
      PlayerPrefsHost prefs(events_);
      prefs.SetBool("TutorialFinished", true, Mode::Immediate);
    }
    const std::string saved = engine::ReadWholeFile(path);
    fs::remove(path);
    // A folder with something inside cannot be removed by a plain fs::remove, nor can a file be
    // renamed over it, so the host has to move it out of the way.
    if (damage == "<folder>")
      fs::create_directories(path / "inner");
    else
      engine::WriteFileAtomically(path, damage);
    // Drops messages from the setup, so the single error counted below belongs to the reload.
    log_.Clear();

    PlayerPrefsHost prefs(events_);
    EXPECT_TRUE(prefs.GetBool("TutorialFinished", false));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(engine::ReadWholeFile(path), saved);
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
  }
}

TEST_F(PlayerPrefsHostTest, KeysAreWrittenInTheOrderTheyWereFirstSet) {
  {
    PlayerPrefsHost prefs(events_);
    prefs.SetInt("zeta", 1, Mode::DoNotSave);
    prefs.SetInt("alpha", 2, Mode::DoNotSave);
    // Setting "zeta" again changes its value but not its place: it stays ahead of "alpha" with 3.
    prefs.SetInt("zeta", 3, Mode::Immediate);
    EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"zeta\": 3,\n  \"alpha\": 2\n}");
  }
  PlayerPrefsHost reloaded(events_);
  // The order survives a reload because it is taken from the file, and a new key goes to the end.
  reloaded.SetInt("beta", 4, Mode::Immediate);
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"zeta\": 3,\n  \"alpha\": 2,\n  \"beta\": 4\n}");
}

TEST_F(PlayerPrefsHostTest, TheSameKeyInDifferentStoresHoldsIndependentValues) {
  PlayerPrefsHost prefs(events_);
  prefs.SetInt("k", 1, Mode::Immediate);
  prefs.SetFloat("k", 2.5f, Mode::Immediate);
  EXPECT_EQ(prefs.GetInt("k", 0), 1);
  EXPECT_EQ(prefs.GetFloat("k", 0), 2.5f);
  EXPECT_EQ(Text(PlayerPrefsHost::PathFloat), "{\n  \"k\": 2.5\n}");
}

TEST_F(PlayerPrefsHostTest, PendingChangesAreWrittenOnPauseAndOnDispose) {
  PlayerPrefsHost prefs(events_);
  prefs.SetInt("paused", 1, Mode::DoNotSave);
  // False means the application resumes, which is no reason to save; true is the moment before it
  // may be stopped.
  events_->ApplicationPausedChanged().Raise(false);
  EXPECT_EQ(Snapshot(PlayerPrefsHost::PathInt), "<none>");
  events_->ApplicationPausedChanged().Raise(true);
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"paused\": 1\n}");
  prefs.SetBool("disposed", true, Mode::NextFrame);
  // Dispose does not wait for the frame that NextFrame asked for. It writes the pending value and
  // then leaves both events, so a later raise cannot reach the host.
  prefs.Dispose();
  EXPECT_EQ(Text(PlayerPrefsHost::PathBool), "{\n  \"disposed\": true\n}");
  EXPECT_TRUE(events_->EachFrame().Empty());
  EXPECT_TRUE(events_->ApplicationPausedChanged().Empty());
}

TEST_F(PlayerPrefsHostTest, AFailedWriteKeepsTheStoreDirtyUntilASaveSucceeds) {
  PlayerPrefsHost prefs(events_);
  const fs::path temp = engine::TemporarySiblingOf(File(PlayerPrefsHost::PathInt));
  // A folder with the temporary file's name blocks the write, so the atomic save fails before it
  // touches the real file.
  fs::create_directories(temp);  // the save cannot write its temporary file
  prefs.SetInt("a", 1, Mode::Immediate);
  EXPECT_FALSE(fs::exists(File(PlayerPrefsHost::PathInt)));
  fs::remove(temp);
  // Save writes only changed stores, so the file appearing now proves that the failed attempt did
  // not mark the store as saved.
  prefs.Save();
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"a\": 1\n}");
}

// One bad byte in a text must not leave a store that can never be saved,
// nor keep the stores after it from being saved.
TEST_F(PlayerPrefsHostTest, InvalidUtf8IsSavedAsReplacementCharacters) {
  {
    PlayerPrefsHost prefs(events_);
    // 0xC3 opens a two-byte UTF-8 character, but nothing follows it. It is saved as EF BF BD, the
    // encoding of the replacement character U+FFFD.
    prefs.SetString("name", "caf\xC3", Mode::DoNotSave);
    prefs.SetBool("after", true, Mode::DoNotSave);
    EXPECT_NO_THROW(prefs.Save());
    EXPECT_EQ(Text(PlayerPrefsHost::PathString), "{\n  \"name\": \"caf\xEF\xBF\xBD\"\n}");
    EXPECT_EQ(Text(PlayerPrefsHost::PathBool), "{\n  \"after\": true\n}");
    // Neither byte can occur in UTF-8, and each is replaced on its own, which gives two
    // replacement characters.
    prefs.SetString("name", "\xFF\xFE", Mode::Immediate);
    // No frame is raised before the host goes out of scope, so it is the destructor that writes
    // this value.
    prefs.SetString("other", "x", Mode::NextFrame);
  }
  EXPECT_EQ(Text(PlayerPrefsHost::PathString), "{\n  \"name\": \"\xEF\xBF\xBD\xEF\xBF\xBD\",\n  \"other\": \"x\"\n}");
}

TEST_F(PlayerPrefsHostTest, WithoutAnEventServiceNextFrameWaitsForASave) {
  PlayerPrefsHost prefs(nullptr);
  // With no frame event to wait for, the value just stays unsaved. The Immediate set below writes
  // the whole int store and takes "a" along with "b".
  prefs.SetInt("a", 1, Mode::NextFrame);
  EXPECT_EQ(Snapshot(PlayerPrefsHost::PathInt), "<none>");
  prefs.SetInt("b", 2, Mode::Immediate);
  EXPECT_EQ(Text(PlayerPrefsHost::PathInt), "{\n  \"a\": 1,\n  \"b\": 2\n}");
}

}  // namespace
}  // namespace foundation
