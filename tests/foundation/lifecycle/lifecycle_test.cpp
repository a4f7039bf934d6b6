/*
 * Drives the lifecycle, tick and clock services with a PlayerLoop whose frames are stepped by
 * hand, so seconds of game time pass without waiting. The loop is created before the composer or
 * clock that depends on its frames, and is therefore destroyed after it. The clock tests move the
 * application's persistent data path to a temporary directory and put the old one back afterwards.
 * The final test looks at the services handed out by the utilities composer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/async/awaitables.h"
#include "engine/crypto/sha256.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/lifecycle/app_lifecycle_composer.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/lifecycle/utilities_composer.h"

namespace Calmorren {
namespace {

namespace fs = std::filesystem;

// Frames are in seconds but the remainder is in milliseconds. The tick counts are running totals,
// one for each frame.
struct TickCase {
  std::vector<double> frames;
  std::vector<int> ticks_after_frame;
  float remainder_ms;
};

class TickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickTest, RaisesAtMostOneTickAFrameAndKeepsTheRest) {
  engine::PlayerLoop loop;
  AppLifecycle::AppLifecycleComposer composer;
  int ticks = 0;
  composer.TickableService().SecondElapsed().Listen([&] { ++ticks; });
  std::vector<int> seen;
  for (const double frame : GetParam().frames) {
    loop.StepFrame(frame);
    seen.push_back(ticks);
  }
  EXPECT_EQ(seen, GetParam().ticks_after_frame);
  // The cast reaches timer() on the concrete service, and as a reference cast it throws
  // std::bad_cast if the service has another type. The tolerance absorbs rounding in the float
  // sum.
  EXPECT_NEAR(dynamic_cast<Tickable::TickableService&>(composer.TickableService()).timer(), GetParam().remainder_ms,
              0.5f);
}

// Three frames of 0.4 add up to 1200 ms, giving one tick and 200 left. A single frame of 3.7 also
// gives just one tick and leaves 700, so the other whole seconds are dropped instead of being paid
// out later. After 2.5 the remaining 500 and the next 0.5 complete a second, which gives the
// second tick.
INSTANTIATE_TEST_SUITE_P(Table, TickTest,
                         ::testing::Values(TickCase{{0.4, 0.4, 0.4}, {0, 0, 1}, 200.0f}, TickCase{{3.7}, {1}, 700.0f},
                                           TickCase{{2.5, 0.5}, {1, 2}, 0.0f}, TickCase{{0.999}, {0}, 999.0f}));

// The lifecycle object outlives the composer; a frame after the composer is
// gone must not reach its freed tick service (ASan would report it).
TEST(TickTest, AFrameAfterTheComposerIsGoneReachesNoFreedService) {
  engine::PlayerLoop loop;
  AppLifecycle::ILifecycleEvents* events = nullptr;
  std::size_t handlers_with_composer = 0;
  {
    AppLifecycle::AppLifecycleComposer composer;
    events = &composer.LifecycleEvents();
    // Taken while the composer lives, so the count includes the handler of its tick service.
    handlers_with_composer = events->UpdateEvent().HandlerCount();
    loop.StepFrame(0.5);
  }
  // Exactly one handler fewer: the destroyed composer must remove its own and leave the others
  // alone.
  EXPECT_EQ(events->UpdateEvent().HandlerCount(), handlers_with_composer - 1);
  loop.StepFrames(3, 0.5);
}

TEST(LifecycleEventsTest, ForwardsFramesPauseFocusAndWaits) {
  engine::PlayerLoop loop;
  AppLifecycle::AppLifecycleComposer composer;
  auto& events = composer.LifecycleEvents();
  std::vector<float> deltas;
  std::vector<bool> pauses;
  std::vector<bool> focus;
  events.UpdateEvent().Listen([&](float delta) { deltas.push_back(delta); });
  events.ApplicationPauseEvent().Listen([&](bool paused) { pauses.push_back(paused); });
  events.ApplicationFocusEvent().Listen([&](bool focused) { focus.push_back(focused); });
  // Halves game time, so the 0.2 second frame below must reach the listeners as a delta of 0.1.
  loop.time().set_time_scale(0.5);
  loop.StepFrame(0.2);
  loop.SetPaused(true);
  loop.SetFocused(false);
  // Also shows that pausing and losing focus raise no update of their own.
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_FLOAT_EQ(deltas[0], 0.1f);
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(focus, std::vector<bool>{false});

  // Back at normal speed, the frames add up to 0.5 and then 1.1 seconds, so the one-second delay
  // ends only in the second frame.
  loop.time().set_time_scale(1);
  const auto wait = events.AsyncYieldInstruction([] { return engine::Delay(1.0); });
  loop.StepFrame(0.5);
  EXPECT_FALSE(wait.IsCompleted());
  loop.StepFrame(0.6);
  EXPECT_TRUE(wait.IsCompleted());
}

class ClockTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side out of each other's directory.
  // Whatever an earlier run left there is removed, and the old data path is saved before it is
  // replaced.
  ClockTest() : root_(fs::path(::testing::TempDir()) / ("clock_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    saved_ = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(root_);
  }
  // The path is application-wide state, so it has to be restored or later tests would look in a
  // deleted directory.
  ~ClockTest() override {
    engine::Application::SetPersistentDataPath(saved_);
    fs::remove_all(root_);
  }
  fs::path SettingsFile() const { return root_ / "AppInfo/DateTimeSettings.json"; }
  void WriteSettings(const std::string& text) {
    // An output stream does not create missing directories.
    fs::create_directories(SettingsFile().parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a clock is built.
    std::ofstream(SettingsFile()) << text;
  }

  engine::LogCapture log_;
  fs::path root_;
  fs::path saved_;
  engine::PlayerLoop loop_;
};

TEST_F(ClockTest, TheOverrideFileShiftsTheClockWithGameTime) {
  const std::string text = R"({"is_override_enabled": true, "date_time_override": "2024-01-01T00:00:00Z"})";
  WriteSettings(text);
  DateTimeProvider::SystemDateTimeProvider clock;
  // Ten frames of one second carry the clock from the midnight given in the file to ten seconds
  // past it.
  loop_.StepFrames(10, 1.0);
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 0, 0, 10));
  // The new override starts counting from this moment; the ten seconds already played are not
  // added to it.
  clock.UpdateDateTimeSettings(true, DateTime(2030, 5, 5));
  EXPECT_EQ(clock.UtcNow(), DateTime(2030, 5, 5));
  loop_.StepFrame(2.0);
  EXPECT_EQ(clock.UtcNow(), DateTime(2030, 5, 5, 0, 0, 2));
  std::ifstream in(SettingsFile());
  // The update changed the running clock only: the file still holds the original text.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

TEST_F(ClockTest, WithoutAnUsableFileTheClockIsTheSystemClock) {
  // The empty text must come first. It stands for a missing file, and later passes leave their
  // file behind for the next one to overwrite.
  for (const std::string text :
       {"", "null", "{broken", R"({"is_override_enabled": false, "date_time_override": "2024-01-01T00:00:00Z"})"}) {
    if (!text.empty()) WriteSettings(text);
    DateTimeProvider::SystemDateTimeProvider clock;
    // Read before the clock, so the clock cannot be earlier. The five seconds below leave room for
    // a slow machine.
    const DateTime before = DateTime::UtcNow();
    const DateTime now = clock.UtcNow();
    EXPECT_GE(now, before) << text;
    EXPECT_LE(now - before, TimeSpan(std::chrono::seconds(5))) << text;
  }
  EXPECT_FALSE(fs::exists(root_ / "AppInfo/DateTimeSettings.json.temp"));
}

TEST_F(ClockTest, NoSettingsFileIsEverWritten) {
  DateTimeProvider::SystemDateTimeProvider clock;
  clock.UpdateDateTimeSettings(true, DateTime(2024, 1, 1));
  EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(ClockTest, TheUtilitiesComposerHandsOutItsServices) {
  Host::Utilities::UtilitiesComposer composer;
  // Compares addresses: the composer hands out the shared default factory, not a copy.
  EXPECT_EQ(&composer.LoggerFactory(), &Logging::LoggerFactory::Default());
  ASSERT_TRUE(composer.FileDownloader());
  // The local name is the upper-case SHA-256 of the whole address followed by the address's own
  // extension, in a folder below the persistent data path.
  EXPECT_EQ(composer.FileDownloader()->GetFilePath("https://h/a.png"),
            (root_ / "FileDownloader" / (engine::crypto::Sha256HexUpper("https://h/a.png") + ".png")).string());
  ASSERT_TRUE(composer.DateTimeProvider());
}

}  // namespace
}  // namespace Calmorren
