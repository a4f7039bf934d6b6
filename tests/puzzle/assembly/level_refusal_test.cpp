// A level that cannot be built whole is refused: its scope is disposed, the
// refusal is logged, and the gameplay scope builds the next level.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/api/win_trigger.h"
#include "engine/async/awaitables.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/api/level_config_validator.h"
#include "level/api/ulvenarde_level.h"
#include "puzzle/assembly/gameplay_pelmirand_installer.h"
#include "puzzle/assembly/gameplay_scope.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/doubles/recording_stats_tracker.h"

namespace puzzle {
namespace {

using Game::Configs::LevelBottleConfig;
using Game::Configs::LevelConfig;

// The counter lives outside the scope that is being disposed, so it can still be read afterwards.
// Several levels built by one test add to the same count.
struct Disposals {
  int count = 0;
};

// Made by the level scope; counts its disposal.
struct Witness final : engine::di::IStartable, engine::IDisposable {
  // The container passes in the shared counter, which is registered as an instance by the
  // presentation double.
  explicit Witness(std::shared_ptr<Disposals> disposals) : disposals_(std::move(disposals)) {}
  // Does nothing; being startable is what lets the witness be registered as an entry point, so it
  // is made along with the level without anyone resolving it.
  void Start() override {}
  void Dispose() override { ++disposals_->count; }
  std::shared_ptr<Disposals> disposals_;
};

// Fails inside Start, while CreateLevelScope is still running, so the exception reaches the caller
// directly.
struct Throwing final : engine::di::IStartable {
  void Start() override { throw std::runtime_error("the view assets are missing"); }
};

// Fails a frame after the level was built, as a view that does not load.
struct ThrowingLater final : engine::di::IAsyncStartable {
  engine::Task<> StartAsync(engine::CancellationToken token) override {
    // Waiting a frame moves the failure past the return of CreateLevelScope. There is no caller
    // left to catch it, so the refusal has to be handled by the scope's own error path.
    co_await engine::NextFrame(token);
    throw std::runtime_error("a bottle view did not load");
  }
};

// A presentation with two bottle views that can be told to fail its start.
class PresentationDouble final : public IGameplayPresentationInstaller {
 public:
  // The flags are read here, once per level, so a test has to set them before it assembles. The
  // witness is registered ahead of the failing entry points, so that there is something to dispose
  // when one of them throws.
  void InstallPresentation(engine::di::ContainerBuilder& builder) override {
    builder.RegisterInstance(disposals);
    builder.RegisterEntryPoint<Witness, Disposals>();
    if (failStart) builder.RegisterEntryPoint<Throwing>();
    if (failLater) builder.RegisterEntryPoint<ThrowingLater>();
  }
  [[nodiscard]] std::vector<std::string> FindRecordProblems(const LevelConfig& level) const override {
    // With two views the valid ids are 0 and 1. This check adds to the record rules a limit that
    // just the presentation knows.
    return level::FindViewIdProblems(level, 2);
  }

  bool failStart = false;
  bool failLater = false;
  std::shared_ptr<Disposals> disposals = std::make_shared<Disposals>();
};

class LevelRefusalTest : public ::testing::Test {
 protected:
  // The presentation is registered in the parent scope, so the same double serves each level a
  // test builds and its flags can be switched in between.
  LevelRefusalTest() {
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(progression_).As<level::ILevelProgression>();
    builder.RegisterInstance(std::make_shared<testing::RecordingStatsTracker>()).As<analytics::IGameplayStatsTracker>();
    builder.RegisterInstance(std::make_shared<app::WinTrigger>());
    builder.RegisterInstance(presentation_).As<IGameplayPresentationInstaller>();
    RegisterGameplayModes(builder);
    gameplay_ = builder.Build("Gameplay");
  }
  ~LevelRefusalTest() override { gameplay_->Dispose(); }

  // Sets the level before the scope is created, since the scope is built from whatever the
  // progression holds at that moment.
  std::shared_ptr<engine::di::LifetimeScope> Assemble(LevelConfig config, int levelNumber) {
    progression_->SetCurrentLevel(std::make_shared<level::UlvenardeLevel>(std::move(config)));
    progression_->SetLevelNumber(levelNumber);
    return CreateLevelScope(*gameplay_);
  }
  // Everything but the second bottle's view id is sound, so a refusal of this record can be put
  // down to that id or to a failure the test switched on.
  static LevelConfig TwoBottles(int secondView) {
    LevelConfig config;
    config.Bottles = {LevelBottleConfig{{0, 1, 0}, 0, 4, {1, 1}}, LevelBottleConfig{{2, 1, 0}, secondView, 4, {}}};
    config.BottlesNeedFill = {{1}};
    return config;
  }

  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::shared_ptr<testing::FakeLevelProgression> progression_ = std::make_shared<testing::FakeLevelProgression>();
  std::shared_ptr<PresentationDouble> presentation_ = std::make_shared<PresentationDouble>();
  std::shared_ptr<engine::di::LifetimeScope> gameplay_;
};

TEST_F(LevelRefusalTest, ViewIdsMustNameAnAuthoredView) {
  EXPECT_TRUE(level::FindViewIdProblems(TwoBottles(1), 2).empty());
  // An id equal to the number of views is the first invalid one, as ids count from 0.
  const auto problems = level::FindViewIdProblems(TwoBottles(2), 2);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "Bottles[1].ViewId 2 names no bottle view (2 authored)");
}

TEST_F(LevelRefusalTest, AViewIdWithoutAViewRefusesTheLevelBeforeAnythingIsBuilt) {
  EXPECT_THROW(Assemble(TwoBottles(7), 4), level::InvalidLevelConfigError);
  // The counter would also stay at 0 if a scope had been built and left undisposed; the thrown
  // config error shows that the check came first.
  EXPECT_EQ(presentation_->disposals->count, 0) << "nothing was built to dispose";
  ASSERT_EQ(log_.Messages(engine::LogType::Error).size(), 1u);
  EXPECT_NE(log_.Messages(engine::LogType::Error)[0].find("Bottles[1].ViewId 7 names no bottle view"),
            std::string::npos);
  // The same gameplay scope builds a level right after the refusal, so the refused one left
  // nothing behind that blocks it.
  EXPECT_EQ(Assemble(TwoBottles(1), 5)->name(), "Level Scope 5");
}

TEST_F(LevelRefusalTest, AThrowWhileTheLevelStartsDisposesItsScopeAndReportsTheRefusal) {
  presentation_->failStart = true;
  // The original exception type comes through to the caller, although the scope has been disposed
  // and the refusal logged on the way.
  EXPECT_THROW(Assemble(TwoBottles(1), 8), std::runtime_error);
  EXPECT_EQ(presentation_->disposals->count, 1) << "what the level scope made is disposed";
  EXPECT_TRUE(log_.Contains("Level 8 refused: the view assets are missing"));

  presentation_->failStart = false;
  // The scope is kept in a variable so that the level is still alive when the count is read again.
  const auto scope = Assemble(TwoBottles(1), 9);
  EXPECT_EQ(scope->name(), "Level Scope 9");
  // The count is still the one from level 8; a second disposal would mean that the new level had
  // been torn down too.
  EXPECT_EQ(presentation_->disposals->count, 1) << "the next level stands";
}

TEST_F(LevelRefusalTest, AFailureAfterTheLevelWasBuiltDisposesItsScopeAndReportsTheRefusal) {
  presentation_->failLater = true;
  const auto scope = Assemble(TwoBottles(1), 3);
  // Assembly succeeded and the scope is usable at first, so a caller may already hold it when the
  // late failure arrives.
  EXPECT_FALSE(scope->disposed());
  // The loop has to be stepped, because the failing start resumes on the next frame and not by
  // itself.
  EXPECT_TRUE(loop_.StepUntil([&] { return scope->disposed(); }, 5, 1.0 / 60));
  EXPECT_EQ(presentation_->disposals->count, 1);
  EXPECT_TRUE(log_.Contains("Level 3 refused: a bottle view did not load"));
  // Just the level's scope is given up; its parent stays alive for the next level.
  EXPECT_FALSE(gameplay_->disposed());
}

}  // namespace
}  // namespace puzzle
