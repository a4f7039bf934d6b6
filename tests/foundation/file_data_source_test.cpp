/*
 * Runs the file-backed stores through saving, loading, failure and recovery, and checks the
 * returned code, the value, the bytes on disk and the log lines against each other. The shared
 * fixture gives a test its own data folder and log capture, and can plant raw bytes in a store's
 * place without going through a save. Bad content is covered by two tables: one for a store with
 * nothing beside it, where loading falls back to the default, and one for a store saved twice,
 * where loading falls back to the previous generation. Two further tests swap what lies under the
 * store: a simulated file system that stops a save part way, and a background writer that delays
 * it.
 */
#include "foundation/file_data_source.h"

#include <gtest/gtest.h>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/prefs/faulty_file_system.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Data {
namespace {

namespace fs = std::filesystem;

// The JSON keys are the field names without their underscore, `name` and `level`, as the expected
// texts below show. The defaulted equality lets a test compare a whole loaded record at once, also
// when it is wrapped in an optional.
struct Settings {
  std::optional<std::string> _name;
  int _level = 0;
  bool operator==(const Settings&) const = default;
  GLIMO_JSON_RECORD(Settings, GLIMO_JSON_FIELD(_name), GLIMO_JSON_FIELD(_level))
};

// Level -1 is saved by no test and differs from the 0 of a fresh `Settings`, so a result equal to
// this can only be the fallback.
const Settings kDefault{"default", -1};

class FileDataSourceTest : public ::testing::Test {
 protected:
  fs::path File(const char* name = "App/SettingsData.json") const { return folder_.path() / name; }
  // Plants content that a save would not produce. The parent folders come first because a test may
  // start with none, and the view's length lets zero bytes through.
  void Put(const fs::path& path, std::string_view bytes) const {
    fs::create_directories(path.parent_path());
    engine::WriteFileAtomically(path, bytes);
  }

  // Declared before the log capture, so it is built first and destroyed last: the folder exists
  // for as long as lines are captured.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
};

struct LoadCase {
  const char* name;
  std::optional<std::string> content;  // nullopt: no file; "<dir>": a folder in its place
  int code;
  // Lines of every type that one load may log, compared with the whole capture.
  std::size_t logged;
  // The next save renames the file "<file>.unreadable" first.
  bool kept_aside = false;
};

// Only the parameter interface is mixed in, since `TestWithParam` would bring a second `Test` base
// beside the fixture's.
class FileLoadFailures : public FileDataSourceTest, public ::testing::WithParamInterface<LoadCase> {};

// Each row goes through a load that fails or finds nothing, then a save and a load on the same
// source, so a bad file must neither be lost nor block the store for good.
TEST_P(FileLoadFailures, GiveTheDefaultWithTheirCodeAndKeepTheFile) {
  const fs::path path = File();
  const auto& param = GetParam();
  // An empty optional compares unequal to the text, so the absent row takes neither branch and not
  // even the parent folder is made.
  if (param.content == "<dir>")
    fs::create_directories(path);
  else if (param.content)
    Put(path, *param.content);

  FileDataSource<Settings> source(path, kDefault);
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, param.code);
  EXPECT_EQ(result.Result, kDefault);
  // Counted before the save below, whose own lines would otherwise be added.
  EXPECT_EQ(log_.lines().size(), param.logged);
  if (param.logged > 0) EXPECT_TRUE(log_.Contains(path.string()));
  // Loading an absent store must leave the disk as it was, without creating its folder.
  if (!param.content) {
    EXPECT_FALSE(fs::exists(path.parent_path()));
  } else if (param.content != "<dir>") {
    // Loading alone does not move or rewrite the file here; it is set aside only when the next
    // save needs its place.
    EXPECT_EQ(engine::ReadWholeFile(path), *param.content);
  }

  ASSERT_EQ(source.Save(Settings{"new", 1}).ErrorCode, ErrorCode::None);
  // `+=` appends to the file name without a separator, giving `SettingsData.json.unreadable`. The
  // path is copied first because `path` is const.
  const fs::path aside = fs::path(path) += ".unreadable";
  EXPECT_EQ(fs::exists(aside), param.kept_aside);
  // A folder moved aside has no bytes to compare, so for that row its existence has to do.
  if (param.kept_aside && param.content != "<dir>") EXPECT_EQ(engine::ReadWholeFile(aside), *param.content);
  EXPECT_EQ(source.Load().Result, (Settings{"new", 1}));
}

// Empty and blank files give their own code, one line and no copy aside, while text that fails to
// parse gives two lines and is kept. The deep row nests 100000 arrays, enough to exhaust the stack
// of a parser that recursed without a limit, and expects the ordinary JSON error.
INSTANTIATE_TEST_SUITE_P(
    Table, FileLoadFailures,
    ::testing::Values(LoadCase{"absent", std::nullopt, ErrorCode::None, 0},
                      LoadCase{"unreadable", "<dir>", ErrorCode::FileSystemError, 2, true},
                      LoadCase{"empty", "", ErrorCode::DataSourceEmpty, 1},
                      LoadCase{"blank", "  \n\t\r\n ", ErrorCode::DataSourceEmpty, 1},
                      LoadCase{"broken", "{\"level\": ", ErrorCode::JsonDeserializationError, 2, true},
                      LoadCase{"wrong_type", "{\"level\": \"x\"}", ErrorCode::JsonDeserializationError, 2, true},
                      LoadCase{"deep", "{\"level\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                               ErrorCode::JsonDeserializationError, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDataSourceTest, BlankFileMessageNamesTheFullPath) {
  Put(File(), "   ");
  FileDataSource<Settings> source(File(), kDefault);
  (void)source.Load();
  // Stops the test here unless there is exactly one message, as the next check indexes it.
  ASSERT_EQ(log_.Messages(engine::LogType::Exception).size(), 1u);
  EXPECT_EQ(log_.Messages(engine::LogType::Exception)[0],
            "Contents of file [" + File().string() + "] are invalid (empty or whitespace only)");
}

TEST_F(FileDataSourceTest, SaveThenLoadRoundTripsAndWritesIndentedJsonWithoutNulls) {
  FileDataSource<Settings> source(File("a/b/c/settings.json"), kDefault);
  std::vector<Settings> updates;
  // Dereferencing is fine because only present records are saved here, and saving an absent one
  // does not raise the event.
  source.Updated().Listen([&](const std::optional<Settings>& value) { updates.push_back(*value); });

  EXPECT_EQ(source.Save(Settings{std::nullopt, 3}).ErrorCode, ErrorCode::None);
  EXPECT_EQ(engine::ReadWholeFile(File("a/b/c/settings.json")), "{\n  \"level\": 3\n}");
  // The temporary file beside the target must be gone once the save returns.
  EXPECT_FALSE(fs::exists(engine::TemporarySiblingOf(File("a/b/c/settings.json"))));
  EXPECT_EQ(source.Save(Settings{"é", 4}).ErrorCode, ErrorCode::None);
  EXPECT_EQ(source.Load().Result, (Settings{"é", 4}));
  // One update per save, in order; the load in between adds none.
  EXPECT_EQ(updates, (std::vector<Settings>{{std::nullopt, 3}, {"é", 4}}));
  EXPECT_TRUE(log_.lines().empty());
}

// Saves reuse one text buffer: a shorter record after a longer one must not
// keep the longer one's tail, and every changed record reaches the file.
TEST_F(FileDataSourceTest, EachSaveWritesExactlyItsRecordOverTheLastOnesText) {
  FileDataSource<Settings> source(File("App/settings.json"), kDefault);
  const struct {
    Settings saved;
    const char* text;
  } saves[] = {
      {{"a rather long player name", 12345}, "{\n  \"name\": \"a rather long player name\",\n  \"level\": 12345\n}"},
      {{std::nullopt, 7}, "{\n  \"level\": 7\n}"},
      {{"b", 8}, "{\n  \"name\": \"b\",\n  \"level\": 8\n}"},
  };
  // The first text is 59 bytes and the second 16, so a buffer that was not cut back would leave 43
  // old bytes after the closing brace. The third grows to 31 again.
  for (const auto& save : saves) {
    EXPECT_EQ(source.Save(save.saved).ErrorCode, ErrorCode::None);
    EXPECT_EQ(engine::ReadWholeFile(File("App/settings.json")), save.text);
    EXPECT_EQ(source.Load().Result, save.saved);
  }
}

TEST_F(FileDataSourceTest, SavingAnAbsentValueDeletesTheFileWithoutUpdated) {
  FileDataSource<Settings> source(File(), kDefault);
  ASSERT_EQ(source.Save(Settings{"x", 1}).ErrorCode, ErrorCode::None);
  // Counting starts after the first save, so only the deletion could raise it.
  int updates = 0;
  source.Updated().Listen([&](const std::optional<Settings>&) { ++updates; });
  EXPECT_EQ(source.Save(std::nullopt).ErrorCode, ErrorCode::None);
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(updates, 0);
  // A deleted store must load like one that never existed. Had the deletion left the previous
  // generation behind, this load would bring a saved record back.
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_EQ(result.Result, kDefault);
}

// A bare name has no parent folder, and both kinds of source refuse it for saving and deleting
// alike, without a log line.
TEST_F(FileDataSourceTest, BareFileNameIsAnInvalidPathAndWritesNothing) {
  FileDataSource<Settings> source("settings.json", kDefault);
  EXPECT_EQ(source.Save(Settings{}).ErrorCode, ErrorCode::InvalidPath);
  EXPECT_EQ(source.Save(std::nullopt).ErrorCode, ErrorCode::InvalidPath);
  // Relative, so this looks in the working directory, where a bare name would have landed.
  EXPECT_FALSE(fs::exists("settings.json"));
  FileRawDataSource raw("ad_id.txt", std::nullopt);
  EXPECT_EQ(raw.Save("id").ErrorCode, ErrorCode::InvalidPath);
  EXPECT_EQ(raw.Save(std::nullopt).ErrorCode, ErrorCode::InvalidPath);
  EXPECT_FALSE(fs::exists("ad_id.txt"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(FileDataSourceTest, FailedSaveKeepsTheOldFileAndRaisesNothing) {
  FileDataSource<Settings> source(File(), kDefault);
  ASSERT_EQ(source.Save(Settings{"old", 1}).ErrorCode, ErrorCode::None);
  // A folder under the temporary file's name makes the save fail before it can replace the real
  // file.
  fs::create_directories(engine::TemporarySiblingOf(File()));
  int updates = 0;
  source.Updated().Listen([&](const std::optional<Settings>&) { ++updates; });
  EXPECT_EQ(source.Save(Settings{"new", 2}).ErrorCode, ErrorCode::FileSystemError);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(log_.Contains(File().string()));
  EXPECT_EQ(source.Load().Result, (Settings{"old", 1}));
}

// `null` is valid JSON, unlike a blank file, so the result is empty rather than the default. A
// code of None therefore does not promise a value.
TEST_F(FileDataSourceTest, ANullLiteralLoadsAsAbsentWithSuccess) {
  Put(File(), "null");
  FileDataSource<Settings> source(File(), kDefault);
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_FALSE(result.Result.has_value());
}

// The `sv` suffix carries the full length of the literal. As a plain char pointer the UTF-16 text
// would end at its first zero byte, right after the brace.
TEST_F(FileDataSourceTest, ByteOrderMarksDecideTheEncoding) {
  using namespace std::string_view_literals;
  FileDataSource<Settings> source(File(), kDefault);
  Put(File(), "\xEF\xBB\xBF{\"name\":\"a\"}"sv);
  // The text has no level, so the field keeps its initial 0 and does not take the -1 of the
  // default.
  EXPECT_EQ(source.Load().Result, (Settings{"a", 0}));
  // {"name":"é"} in UTF-16 LE.
  Put(File(), "\xFF\xFE{\0\"\0n\0a\0m\0e\0\"\0:\0\"\0\xE9\0\"\0}\0"sv);
  EXPECT_EQ(source.Load().Result, (Settings{"é", 0}));
}

TEST_F(FileDataSourceTest, AHandlerExceptionReachesTheCallerAfterTheSave) {
  FileDataSource<Settings> source(File(), kDefault);
  source.Updated().Listen([](const std::optional<Settings>&) { throw std::logic_error("handler"); });
  EXPECT_THROW((void)source.Save(Settings{"kept", 5}), std::logic_error);
  // The record was stored before the listeners ran, so a throwing one cannot undo it.
  EXPECT_EQ(source.Load().Result, (Settings{"kept", 5}));
}

// Raw text is not parsed or trimmed, so the blank and empty contents that the JSON source reports
// as errors are ordinary values here.
TEST_F(FileDataSourceTest, RawSourceKeepsBytesAndLoadsEmptyTextAsSuccess) {
  FileRawDataSource source(File("raw/ad_id.txt"), "none");
  EXPECT_EQ(source.Load().Result, "none");
  ASSERT_EQ(source.Save(std::string("  \xC3\xA9\n")).ErrorCode, ErrorCode::None);
  EXPECT_EQ(engine::ReadWholeFile(File("raw/ad_id.txt")), "  \xC3\xA9\n");
  ASSERT_EQ(source.Save(std::string()).ErrorCode, ErrorCode::None);
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_EQ(result.Result, "");
}

TEST_F(FileDataSourceTest, PersistentSourcesLiveUnderThePersistentFolder) {
  PersistentDataSource<Settings> source("App/SettingsData.json", kDefault);
  EXPECT_EQ(source.path(), folder_.path() / "App/SettingsData.json");
  ASSERT_EQ(source.Save(Settings{"p", 2}).ErrorCode, ErrorCode::None);
  EXPECT_TRUE(fs::is_regular_file(folder_.path() / "App" / "SettingsData.json"));
  // A second source has no memory of the save, so the record must come from the store itself.
  PersistentDataSource<Settings> again("App/SettingsData.json", kDefault);
  EXPECT_EQ(again.Load().Result, (Settings{"p", 2}));
  // An absolute path is used unchanged; only relative ones are placed under the folder.
  PersistentRawDataSource absolute(folder_.path() / "abs.txt", std::nullopt);
  EXPECT_EQ(absolute.path(), folder_.path() / "abs.txt");
}

struct GenerationCase {
  const char* name;
  std::optional<std::string> current;  // what the file went to; nullopt: gone, "<dir>": a folder
};

class PreviousGenerationTest : public FileDataSourceTest, public ::testing::WithParamInterface<GenerationCase> {
 protected:
  // Saved twice, so the first save is the previous generation; then the
  // file goes bad.
  void SaveTwiceThenBreak() {
    FileDataSource<Settings> writer(File(), kDefault);
    ASSERT_EQ(writer.Save(Settings{"first", 1}).ErrorCode, ErrorCode::None);
    ASSERT_EQ(writer.Save(Settings{"second", 2}).ErrorCode, ErrorCode::None);
    // Removed in all cases: that alone makes the "gone" row, and it frees the name for the folder.
    // The folder gets a child because a non-empty one cannot simply be removed or replaced by a
    // file.
    fs::remove(File());
    if (GetParam().current == "<dir>")
      fs::create_directories(File() / "inner");
    else if (GetParam().current)
      Put(File(), *GetParam().current);
    // Drops whatever came before, so that the tests count only the lines of their own load.
    log_.Clear();
  }
};

// The load itself repairs the store here: it sets the bad file aside, copies the previous
// generation into place and reports success. Without a previous generation the move waits for the
// next save.
TEST_P(PreviousGenerationTest, ABadStoreLoadsItsPreviousGenerationWithOneErrorLine) {
  SaveTwiceThenBreak();
  FileDataSource<Settings> source(File(), kDefault);
  const auto result = source.Load();
  EXPECT_EQ(result.ErrorCode, ErrorCode::None);
  EXPECT_EQ(result.Result, (Settings{"first", 1}));
  ASSERT_EQ(log_.lines().size(), 1u) << log_.Messages()[0];
  EXPECT_EQ(log_.lines()[0].type, engine::LogType::Error);
  EXPECT_TRUE(log_.Contains(File().string()));
  // Put back in place, the bad file kept aside.
  EXPECT_EQ(engine::ReadWholeFile(File()), engine::ReadWholeFile(engine::PreviousGenerationOf(File())));
  const fs::path aside = fs::path(File()) += ".unreadable";
  // True for the blank row too, which the table without a previous generation does not keep. Only
  // the missing file has nothing to set aside.
  EXPECT_EQ(fs::exists(aside), GetParam().current.has_value());
  if (GetParam().current && GetParam().current != "<dir>") EXPECT_EQ(engine::ReadWholeFile(aside), *GetParam().current);
  log_.Clear();
  // The second load finds the repaired file, so it has nothing to report.
  EXPECT_EQ(source.Load().Result, (Settings{"first", 1}));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_P(PreviousGenerationTest, WithABadPreviousGenerationTooTheStoreStartsFromItsDefault) {
  SaveTwiceThenBreak();
  Put(engine::PreviousGenerationOf(File()), "{\"level\": ");
  FileDataSource<Settings> source(File(), kDefault);
  const auto result = source.Load();
  EXPECT_EQ(result.Result, kDefault);
  // Compares two conditions: the code is None exactly when the file is gone. A missing store is a
  // normal start, even beside a broken previous generation, while a bad one still reports its
  // error.
  EXPECT_EQ(result.ErrorCode == ErrorCode::None, !GetParam().current.has_value());
  EXPECT_EQ(engine::ReadWholeFile(engine::PreviousGenerationOf(File())), "{\"level\": ");
}

INSTANTIATE_TEST_SUITE_P(Table, PreviousGenerationTest,
                         ::testing::Values(GenerationCase{"broken", "{\"name\": \"sec"},
                                           GenerationCase{"wrong_type", "{\"level\": \"x\"}"},
                                           GenerationCase{"blank", "\n"}, GenerationCase{"unreadable", "<dir>"},
                                           // Taken away beside its previous generation.
                                           GenerationCase{"gone", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The previous generation trails by one save: after "second" it holds "first", and after "third"
// it holds "second".
TEST_F(FileDataSourceTest, EachSaveKeepsTheFileItReplacesAndADeleteTakesBothAway) {
  FileDataSource<Settings> source(File(), kDefault);
  ASSERT_EQ(source.Save(Settings{"first", 1}).ErrorCode, ErrorCode::None);
  // A store saved once has a copy of that save beside it.
  EXPECT_EQ(engine::ReadWholeFile(engine::PreviousGenerationOf(File())), engine::ReadWholeFile(File()));
  ASSERT_EQ(source.Save(Settings{"second", 2}).ErrorCode, ErrorCode::None);
  ASSERT_EQ(source.Save(Settings{"third", 3}).ErrorCode, ErrorCode::None);
  // Opened as a store of its own, so that the copy is parsed and not just compared as bytes.
  FileDataSource<Settings> previous(engine::PreviousGenerationOf(File()), kDefault);
  EXPECT_EQ(previous.Load().Result, (Settings{"second", 2}));
  ASSERT_EQ(source.Save(std::nullopt).ErrorCode, ErrorCode::None);
  EXPECT_FALSE(fs::exists(engine::PreviousGenerationOf(File())));
  EXPECT_EQ(source.Load().Result, kDefault);
}

// However a kill stops a save, the next run finds the store and loads the
// record it held before or the new one, as at any ordinary restart: with no
// error line.
TEST(FileDataSourceStopTest, ARunAfterASaveStoppedAtAnyStepLoadsWithoutAnErrorLine) {
  const fs::path path = "/data/App/SettingsData.json";
  const Settings before{"second", 2};
  const Settings saved{"third", 3};
  // Without an upper bound: once `step` lies beyond the last step of the save, the save completes
  // and the loop breaks.
  for (int step = 1;; ++step) {
    SCOPED_TRACE(::testing::Message() << "stopped before step " << step);
    engine::testing::FaultyFileSystem files;
    engine::LogCapture log;
    {
      FileDataSource<Settings> killed(path, kDefault);
      ASSERT_EQ(killed.Save(Settings{"first", 1}).ErrorCode, ErrorCode::None);
      ASSERT_EQ(killed.Save(before).ErrorCode, ErrorCode::None);
      // Set after the two setup saves, so these complete and a previous generation exists when the
      // third is stopped.
      files.StopBefore(step);
      try {
        ASSERT_EQ(killed.Save(saved).ErrorCode, ErrorCode::None);
        break;
      } catch (const engine::testing::FaultyFileSystem::Stopped&) {
      }
    }
    // The killed source was destroyed with its block, so nothing but the simulated disk carries
    // over into the next run.
    files.Restart();
    const auto loaded = FileDataSource<Settings>(path, kDefault).Load();
    EXPECT_EQ(loaded.ErrorCode, ErrorCode::None);
    // Both are right, depending on whether the stop came before or after the new file took its
    // place. An absent result equals neither.
    EXPECT_TRUE(loaded.Result == before || loaded.Result == saved);
    EXPECT_TRUE(log.lines().empty()) << log.Messages()[0];
  }
}

// A store reads what it saved before the host's writer has written it.
TEST_F(FileDataSourceTest, ASourceReadsItsOwnSavesBeforeTheBackgroundWriterHasWrittenThem) {
  engine::BackgroundFileWriter writer;
  // Declared after the writer and so destroyed before it, which ends the redirection while the
  // writer still exists.
  const engine::ScopedFileSaver inUse(writer);
  FileDataSource<Settings> source(File(), kDefault);
  ASSERT_EQ(source.Save(Settings{"waiting", 7}).ErrorCode, ErrorCode::None);
  // Success was already reported although nothing is on disk, so the load below can only be
  // answered from the waiting save.
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(source.Load().Result, (Settings{"waiting", 7}));
  ASSERT_EQ(source.Save(std::nullopt).ErrorCode, ErrorCode::None);
  // A waiting deletion has to hide the record that was waiting before it.
  EXPECT_EQ(source.Load().Result, kDefault);
  ASSERT_EQ(source.Save(Settings{"written", 8}).ErrorCode, ErrorCode::None);
  writer.Flush();
  // A fresh source after the flush, to read what was written.
  EXPECT_EQ(FileDataSource<Settings>(File(), kDefault).Load().Result, (Settings{"written", 8}));
}

TEST(ActionResult, CodesAndIsError) {
  EXPECT_FALSE(ActionResult<>().IsError());
  EXPECT_EQ(ActionResult<>().ErrorCode, 0);
  EXPECT_FALSE(ActionResult<int>().IsError());
  // The named codes are plain ints, as the braced list needs one type for all its elements, so a
  // number outside the named set fits and counts as an error too.
  for (int code : {ErrorCode::InvalidPath, ErrorCode::JsonDeserializationError, ErrorCode::FileSystemError,
                   ErrorCode::NetworkError, ErrorCode::OperationCanceled, ErrorCode::DataSourceEmpty, 404})
    EXPECT_TRUE(ActionResult<>(code).IsError()) << code;
}

}  // namespace
}  // namespace Calmorren::Data
