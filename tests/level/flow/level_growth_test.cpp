#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "level_flow_test.h"

namespace level::gameplay::testing {
namespace {

// What a long run must not accumulate.
struct Footprint {
  std::size_t triggerHandlers = 0;
  std::size_t registry = 0;
  std::size_t liveScenes = 0;
  std::size_t pendingWaits = 0;
  std::size_t liveObjects = 0;
  bool operator==(const Footprint&) const = default;
};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMO_LEVEL_GROWTH_ASAN 1
#endif
#endif
#ifdef GLIMO_LEVEL_GROWTH_ASAN
constexpr long kSanitizerQuarantineMb = 256;
#else
constexpr long kSanitizerQuarantineMb = 0;
#endif

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

class LevelGrowthTest : public LevelFlowTest {
 protected:
  void PlayOneLevel() {
    ASSERT_TRUE(PlayOneLevelFromTheLobby());
    scenes_.push_back(lastScene);
  }
  Footprint Measure() {
    Footprint f;
    for (const flow::AppStateTrigger* trigger : std::initializer_list<const flow::AppStateTrigger*>{
             returnToMenuConfirmed.get(), returnToMenuAttempted.get(), reload.get(), livesInventory.get(), back.get(),
             shopTrigger.get(), startGame.get()})
      f.triggerHandlers += trigger->Fired.HandlerCount();
    f.registry = machine->Layers().size();
    for (const auto& scene : scenes_) f.liveScenes += scene.expired() ? 0 : 1;
    f.pendingWaits = loop_.Service<engine::TaskScheduler>().pending_count();
    f.liveObjects = loop_.Service<engine::World>().objects().size();
    return f;
  }

  std::vector<std::weak_ptr<engine::di::LifetimeScope>> scenes_;
};

TEST_F(LevelGrowthTest, AThousandLevelsInARowLeaveNothingBehind) {
  StartInTheLobby(1001);
  ASSERT_EQ(CurrentName(), "lobby");

  for (int level = 1; level <= 10; ++level) PlayOneLevel();
  const Footprint atTen = Measure();
  const long rssAtTen = ResidentKilobytes();
  for (int level = 11; level <= 1000; ++level) {
    PlayOneLevel();
    if (HasFatalFailure()) return;
  }
  const Footprint atThousand = Measure();
  const long rssAtThousand = ResidentKilobytes();

  EXPECT_EQ(progression->finishedLevels, 1000);
  EXPECT_EQ(atThousand, atTen);
  EXPECT_EQ(atThousand.liveScenes, 0u);
  // Reported, held only loosely: AddressSanitizer keeps freed memory in its
  // quarantine (256 MB by default; run with quarantine_size_mb=0 to see the
  // game's own figure).
  std::printf("RSS at level 10: %ld kB, at level 1000: %ld kB\n", rssAtTen, rssAtThousand);
  EXPECT_LT(rssAtThousand - rssAtTen, (kSanitizerQuarantineMb + 16) * 1024);
}

}  // namespace
}  // namespace level::gameplay::testing
