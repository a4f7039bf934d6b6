/*
 * Plays whole levels with frozen, packet and ad-locked bottles, and checks when the lock is
 * released in the model against when the view, sound and haptics show it. Each test edits the
 * level record made by Board, opens it, and then acts through pours or taps while the fixture's
 * steps advance time. Record edits have to come before Open, and the entity indices in them follow
 * the order of the Bottles array.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics_level_fixture.h"
#include "puzzle/mechanics/presenters/bottle_ads_presenter.h"
#include "puzzle/mechanics/view/frozen_view.h"
#include "puzzle/mechanics/view/packet_view.h"

namespace puzzle {
namespace {

using testing::FakeAdManager;

class LockedBottlesLevelTest : public testing::MechanicsLevelFixture {
 protected:
  // Bottle 0 is the locked one; then `pairs` pairs of colour `color`, each
  // one pour from completion (target, then source).
  static nlohmann::ordered_json Board(int pairs, int color = 1) {
    // Places the locked bottle at x -42. Pair 0 follows at -28 and -14, pair 1 at 0 and 14, pair 2
    // at 28 and 42, which leaves 70 free for the goal bottle.
    std::vector<Bottle> bottles{{-42, {5, 6}}};
    for (int i = 0; i < pairs; ++i) {
      bottles.push_back({-28.0f + 28.0f * static_cast<float>(i), {color, color, color}});
      bottles.push_back({-14.0f + 28.0f * static_cast<float>(i), {color}});
    }
    // The goal: a need-fill bottle at the far end, never filled here.
    auto record = Record(bottles);
    record["Bottles"].push_back({{"Position", {{"x", 70.0}, {"y", 0.0}, {"z", 0.0}}},
                                 {"ViewId", 1},
                                 {"Capacity", 8},
                                 {"StartColorsId", nlohmann::ordered_json::array()}});
    // The goal was appended after the listed bottles, so its index equals their number: 3 for one
    // pair, 7 for three.
    record["BottlesNeedFill"].push_back({{"EntityIndex", bottles.size()}});
    return record;
  }
  void CompletePair(int pair) {
    // Bottle 0 shifts the pairs by one: pair 0 pours 2 into 1, pair 1 pours 4 into 3, pair 2 pours
    // 6 into 5.
    Pour(2 + 2 * pair, 1 + 2 * pair);
    ASSERT_TRUE(bottles_->TryGetValue(1 + 2 * pair)->IsCompleted());
  }
  RegularBottleView& ViewOf(int index) { return *presenters_->TryGetValue(index)->View(); }
  std::string Count(const CounterCoverView& cover) const { return cover.counterLabel->text(); }
};

TEST_F(LockedBottlesLevelTest, AFrozenCountFollowsEachCompletionTwoSecondsLater) {
  auto record = Board(3);
  record["BottlesFrozen"] = {{{"EntityIndex", 0}, {"AmountToUnlock", 3}, {"ColorId", 1}}};
  Open(record);
  const FrozenView& cover = *ViewOf(0).FrozenView;
  EXPECT_TRUE(cover.gameObject().activeSelf());
  EXPECT_EQ(Count(cover), "3");
  EXPECT_EQ(cover.colorCounterSpriteRenderer.front()->color(), ColorsPlate()->Load().Result->GetColorConfig(1).Color);
  EXPECT_FALSE(Playable(0));

  for (const auto& [pair, shown] : std::vector<std::pair<int, std::string>>{{0, "2"}, {1, "1"}, {2, "0"}}) {
    SCOPED_TRACE(shown);
    // Read before the pour, so the check after 1.9 seconds compares with the number that was on
    // the cover before this completion.
    const std::string before = Count(cover);
    CompletePair(pair);
    EXPECT_EQ(Playable(0), shown == "0") << "released at once, with the cover still on";
    StepFor(1.9);
    EXPECT_EQ(Count(cover), before);
    EXPECT_EQ(audio_->Count("BottleUnlockBushes"), 0);
    // Brings the time since the pour to 2.05 seconds, just past the two-second delay. The two
    // checks together pin the label change between 1.9 and 2.05.
    StepFor(0.15);
    EXPECT_EQ(Count(cover), shown);
    EXPECT_EQ(audio_->Count("BottleUnlockBushes"), shown == "0" ? 1 : 0) << "the unlock sound comes with the hide";
  }
  EXPECT_EQ(audio_->Count("BottleUnlockBushes"), 1);
  // The sound marks the start of hiding: the cover is still active here and has up to two more
  // seconds to switch off.
  EXPECT_TRUE(cover.gameObject().activeSelf());
  StepUntil([&] { return !cover.gameObject().activeSelf(); }, 2);
  EXPECT_FALSE(cover.gameObject().activeSelf());
}

TEST_F(LockedBottlesLevelTest, TwoPacketsOpenedByOneCompletionShareOneHaptic) {
  auto record = Board(1);
  record["Bottles"].push_back(
      {{"Position", {{"x", 42.0}, {"y", 0.0}, {"z", 0.0}}}, {"ViewId", 0}, {"Capacity", 4}, {"StartColorsId", {7}}});
  // The new bottle sits behind the goal, so with one pair its index is 4. It is taken from the
  // array size to stay right if Board changes.
  const int second = static_cast<int>(record["Bottles"].size()) - 1;
  record["BottlesPacket"] = {{{"EntityIndex", 0}, {"AmountToUnlock", 1}},
                             {{"EntityIndex", second}, {"AmountToUnlock", 1}}};
  Open(record);
  EXPECT_EQ(Count(*ViewOf(0).PacketView), "1");
  EXPECT_FALSE(Playable(0));
  EXPECT_FALSE(Playable(second));
  CompletePair(0);
  EXPECT_TRUE(Playable(0));
  EXPECT_TRUE(Playable(second));
  EXPECT_EQ(haptics_->Count(device::GlimoHapticType::MechanicClean), 1);
  // Each bottle plays its own unlock sound, so two are expected although the haptic was shared.
  StepUntil([this] { return audio_->Count("BottleUnlockCurtain") == 2; }, 2.5);
  EXPECT_EQ(Count(*ViewOf(second).PacketView), "0");
}

TEST_F(LockedBottlesLevelTest, AnAdBottleTakesPoursOnlyAfterItsUnlockAnimation) {
  auto record = Board(1);
  // Emptied so that it can accept the colour 1 layer poured in at the end.
  record["Bottles"][0]["StartColorsId"] = nlohmann::ordered_json::array();
  record["BottlesAds"] = {{{"EntityIndex", 0}}};
  Open(record);
  EXPECT_TRUE(ViewOf(0).AdsView->gameObject().activeSelf());

  adManager_->mode = FakeAdManager::Mode::Unavailable;
  Tap(0);
  Step(2);
  ASSERT_EQ(tip_->shown.size(), 1u);
  EXPECT_FALSE(tip_->shown.front().wasShown) << "\"Ad not available.\"";
  EXPECT_FLOAT_EQ(tip_->shown.front().duration, 3.0f);
  EXPECT_FALSE(Playable(0));

  adManager_->mode = FakeAdManager::Mode::Hold;
  Tap(0);
  Step();
  Tap(0);
  Step();
  // One placement comes from the unavailable attempt and one from the held video; the second tap
  // during the hold must add none.
  EXPECT_EQ(adManager_->placements.size(), 2u) << "a tap during a video is ignored";
  adManager_->Finish(true);
  Step();
  EXPECT_EQ(audio_->Count("BottleAd"), 1);
  // The granted video alone does not open the bottle. It becomes playable when the animation ends,
  // which the timing below compares with the configured duration, allowing three frames.
  EXPECT_FALSE(Playable(0)) << "blocked by the unlock animation";
  const double unlocking = StepUntil([this] { return Playable(0); }, 3);
  EXPECT_NEAR(unlocking, ViewOf(0).AdsAnimation->duration, 3 * kFrame);
  EXPECT_FALSE(ViewOf(0).AdsView->gameObject().activeSelf());
  Pour(2, 0);
  EXPECT_EQ(bottles_->TryGetValue(0)->Amount(), 1);
}

}  // namespace
}  // namespace puzzle
