#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/atomic_file.h"
#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

// A document large enough that a cache write takes a while; its padding
// tells which generation wrote it.
std::string DocumentOf(int generation) {
  return R"({"lives":{"max_lives":)" + std::to_string(generation) + R"(},"configs":{"localizations":{"url":"u"}},)" +
         R"("padding":")" + std::string(256 * 1024, static_cast<char>('a' + generation % 26)) + R"("})";
}

class RemoteConfigCacheCrashTest : public ::testing::Test, public ProviderFixture<> {
 protected:
  [[noreturn]] void ApplyForever() {
    auto provider = MakeProvider();
    provider->Initialize();
    for (int generation = 1;; ++generation) {
      provider->HandleFetchedConfig(DocumentOf(generation));
      provider->ApplyFetchedConfig();
    }
  }
};

// A child applies new documents in a loop and is killed at random moments;
// after every kill the cache must load as one whole document.
TEST_F(RemoteConfigCacheCrashTest, AKilledCacheWriteLeavesTheOldOrTheNewDocument) {
  loggers_.Settings().SetLogLevel(Logging::LogLevel::Error);
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> delay_us(0, 300000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int kills = 0;
  int newest = 0;
  for (; kills < 30 && std::chrono::steady_clock::now() < deadline; ++kills) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ApplyForever();
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    log_.Clear();
    auto reader = MakeProvider();
    reader->Initialize();
    ASSERT_FALSE(log_.Contains("Cached config is invalid")) << "torn cache after kill " << kills;
    const ConfigRecord lives = reader->GetRecord(ConfigType::Of<LivesConfig>());
    ASSERT_TRUE(lives);
    const int generation = static_cast<const LivesConfig*>(lives.get())->maxLives;
    // Either a whole document of the child or the built-in one (max_lives 5,
    // before the first write); never a mix.
    if (std::filesystem::exists(CachePath())) {
      ASSERT_EQ(engine::ReadWholeFile(CachePath()), DocumentOf(generation)) << "after kill " << kills;
      newest = std::max(newest, generation);
    }
  }
  EXPECT_GE(kills, 10) << "too few rounds ran before the deadline";
  EXPECT_GT(newest, 0) << "no kill landed after a completed write";
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
