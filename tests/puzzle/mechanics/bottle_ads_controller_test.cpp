/*
 * Tests how BottleAdsController opens ad-locked bottles through a rewarded video. The fixture puts
 * two empty bottles on a board, gives each an ads model under the same index and starts the
 * controller, which blocks them. A test then chooses how the fake ad manager behaves, calls
 * TryUnlock, steps the loop and looks at the blockers, the ads dictionary, the tips and the
 * waiting flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "mechanic_board.h"
#include "puzzle/mechanics/bottle_ads_controller.h"
#include "puzzle/mechanics/mechanics_test_doubles.h"

namespace puzzle {
namespace {

using testing::FakeAdManager;
using Mode = FakeAdManager::Mode;

class AdsControllerTest : public ::testing::Test {
 protected:
  AdsControllerTest() {
    first = board.Add("").BottleIndex();
    second = board.Add("").BottleIndex();
    // Done before Start so that both models are already there when the controller starts.
    for (int index : {first, second}) ads->Add(index, std::make_shared<BottleAdsModel>(index));
    controller = std::make_shared<BottleAdsController>(ads, board.bottles, adManager, metaData, tip);
    controller->Start();
  }
  std::shared_ptr<BottleAdsModel> Model(int index) const { return ads->TryGetValue(index); }
  // Two short frames give the asynchronous unlock time to run to its end.
  void Step(int frames = 2) { loop.StepFrames(frames, 0.01); }

  engine::PlayerLoop loop;
  engine::LogCapture log;
  testing::MechanicBoard board;
  int first = 0;
  int second = 0;
  std::shared_ptr<BottleAdsModelDictionary> ads = std::make_shared<BottleAdsModelDictionary>();
  std::shared_ptr<FakeAdManager> adManager = std::make_shared<FakeAdManager>();
  std::shared_ptr<testing::RecordingMetaData> metaData = std::make_shared<testing::RecordingMetaData>();
  std::shared_ptr<testing::RecordingTip> tip = std::make_shared<testing::RecordingTip>();
  std::shared_ptr<BottleAdsController> controller;
};

TEST_F(AdsControllerTest, EveryAdBottleStartsBlockedOnBothChains) {
  for (int index : {first, second}) {
    EXPECT_TRUE(board.At(index).BlockerForPop().IsBlocked());
    EXPECT_TRUE(board.At(index).BlockerForPush().IsBlocked());
  }
}

TEST_F(AdsControllerTest, VideoOutcomes) {
  struct Case {
    const char* name;
    Mode mode;
    bool unlocked;
    // Expected true when the video is refused or its reward task faults, false when it is
    // unavailable or the call itself throws. A granted video shows no tip, so its list is empty.
    std::vector<bool> tipWasShown;  // one entry per failure tip
  };
  // The cases share one bottle and one controller, so their order matters: "granted" must stay
  // last because it removes the model from the dictionary, and a later lookup would fail.
  const std::vector<Case> cases = {
      {"refused", Mode::Refuse, false, {true}},
      {"unavailable", Mode::Unavailable, false, {false}},
      {"the ad call throws", Mode::ThrowOnCall, false, {false}},
      {"the reward task faults", Mode::FaultTask, false, {true}},
      // After every failure above the same bottle can still be unlocked.
      {"granted", Mode::Grant, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tip->shown.clear();
    adManager->placements.clear();
    metaData->screenName.clear();
    adManager->mode = c.mode;
    // Holds the model itself, since a successful unlock drops it from the dictionary before
    // IsUnlocked is read below.
    const auto model = Model(first);
    ASSERT_NE(model, nullptr);
    model->TryUnlock();
    Step();
    EXPECT_EQ(adManager->placements, (std::vector<std::string>{"rewarded_extra_flasks"}));
    EXPECT_EQ(metaData->screenName, "GameScreen");
    EXPECT_EQ(model->IsUnlocked(), c.unlocked);
    EXPECT_EQ(board.Playable(first), c.unlocked);
    EXPECT_EQ(ads->ContainsKey(first), !c.unlocked);
    std::vector<bool> shown;
    for (const auto& s : tip->shown) {
      shown.push_back(s.wasShown);
      EXPECT_FLOAT_EQ(s.duration, 3.0f);
    }
    EXPECT_EQ(shown, c.tipWasShown);
    EXPECT_FALSE(controller->IsWaitAds()) << "the waiting flag is cleared on every exit";
  }
}

TEST_F(AdsControllerTest, ATapDuringAVideoIsIgnoredForEveryAdBottle) {
  // Keeps the video open until Finish is called, so the taps below arrive while the controller is
  // waiting.
  adManager->mode = Mode::Hold;
  Model(first)->TryUnlock();
  Step();
  ASSERT_TRUE(controller->IsWaitAds());
  Model(first)->TryUnlock();
  // The wait covers the whole controller, not one bottle, so this tap is ignored too and only one
  // placement is requested.
  Model(second)->TryUnlock();
  Step();
  EXPECT_EQ(adManager->placements.size(), 1u);
  adManager->Finish(false);
  Step();
  EXPECT_FALSE(controller->IsWaitAds());
  EXPECT_FALSE(Model(first)->IsUnlocked());
  // A later tap tries again.
  adManager->mode = Mode::Grant;
  Model(second)->TryUnlock();
  Step();
  EXPECT_TRUE(board.Playable(second));
  EXPECT_FALSE(board.Playable(first));
}

TEST_F(AdsControllerTest, AnUnlockWithoutAVideoReleasesTheBottle) {
  const auto model = Model(second);
  // Unlocks the model directly, bypassing TryUnlock; the controller must still lift the blocks and
  // drop the entry, without asking for an ad.
  model->Unlock();
  EXPECT_TRUE(board.Playable(second));
  EXPECT_FALSE(ads->ContainsKey(second));
  EXPECT_TRUE(adManager->placements.empty());
}

TEST_F(AdsControllerTest, AThrowingAdManagerLogsTheFault) {
  adManager->mode = Mode::ThrowOnCall;
  Model(first)->TryUnlock();
  Step();
  bool logged = false;
  // Searches for the message as a substring, so the log may wrap it in other text or hold other
  // lines.
  for (const auto& line : log.lines()) logged |= line.message.find("ad network down") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace puzzle
