#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/file_data_source.h"

namespace Calmorren::Data {
namespace {

struct Payload {
  int _generation = 0;
  std::string _body;
  GLIMO_JSON_RECORD(Payload, GLIMO_JSON_FIELD(_generation), GLIMO_JSON_FIELD(_body))
};

// Large enough that a save takes a while, so kills land inside one.
std::string BodyOf(int generation) { return std::string(128 * 1024, static_cast<char>('a' + generation % 26)); }

// Writes a byte to `report` after each save it completed.
[[noreturn]] void SaveForever(const std::filesystem::path& path, int report) {
  FileDataSource<Payload> source(path, std::nullopt);
  for (int generation = 1;; ++generation) {
    (void)source.Save(Payload{generation, BodyOf(generation)});
    if (::write(report, "s", 1) != 1) ::_exit(3);
  }
}

// A child process saves new records in a loop and is killed with SIGKILL at
// random moments; after every kill the store is there, holding one whole
// record, and the next run loads it as at any restart, with no error line.
TEST(FileDataSourceCrash, AKilledSaveLeavesTheOldOrTheNewRecord) {
  const engine::testing::ScopedDataFolder folder;
  engine::LogCapture log;
  const auto path = folder.path() / "App" / "Payload.json";
  FileDataSource<Payload> reader(path, std::nullopt);
  ASSERT_EQ(reader.Save(Payload{0, BodyOf(0)}).ErrorCode, ErrorCode::None);

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_us(0, 50000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int kills = 0;
  bool saw_a_new_record = false;
  for (; kills < 40 && std::chrono::steady_clock::now() < deadline; ++kills) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      SaveForever(path, ends[1]);
    }
    ::close(ends[1]);
    // Every other kill waits for a whole save first, so kills land in later
    // saves over a new file even on a loaded machine, where the first save
    // alone can take longer than the longest delay.
    char saved = 0;
    if (kills % 2 == 1) ASSERT_EQ(::read(ends[0], &saved, 1), 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(ends[0]);

    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "the store is missing after kill " << kills;
    log.Clear();
    const auto loaded = reader.Load();
    ASSERT_EQ(loaded.ErrorCode, ErrorCode::None) << "after kill " << kills;
    ASSERT_TRUE(log.lines().empty()) << "after kill " << kills << ": " << log.Messages()[0];
    ASSERT_TRUE(loaded.Result.has_value());
    ASSERT_EQ(loaded.Result->_body, BodyOf(loaded.Result->_generation)) << "torn record after kill " << kills;
    saw_a_new_record = saw_a_new_record || loaded.Result->_generation > 0;
  }
  EXPECT_GE(kills, 10) << "too few rounds ran before the deadline";
  EXPECT_TRUE(saw_a_new_record);
}

}  // namespace
}  // namespace Calmorren::Data
