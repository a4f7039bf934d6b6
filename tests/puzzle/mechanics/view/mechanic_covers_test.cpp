/*
 * Runs the frozen, packet and ads covers of a bottle on a simulated clock and checks their labels,
 * timing and visibility, then checks that the settings parser rejects incomplete JSON. The covers
 * are built under one root object, start hidden and are brought up by Initialize; their animations
 * advance as the test steps the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/mechanics/view/mechanic_covers.h"

namespace puzzle {
namespace {

constexpr double kFrame = 0.01;

class MechanicCoversTest : public ::testing::Test {
 protected:
  struct Covers {
    FrozenView* frozen;
    PacketView* packet;
    AdsView* ads;
  };

  // covers_ is built from root_ and settings_, so it must stay declared after them: members are
  // initialised in declaration order.
  MechanicCoversTest()
      : covers_{&BuildFrozenCover(root_->transform(), BottleShape{}, settings_, 6),
                &BuildPacketCover(root_->transform(), BottleShape{}, settings_, 6),
                &BuildAdsCover(root_->transform(), BottleShape{}, settings_, 6)} {}
  void StepFor(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) loop_.StepFrame(kFrame);
  }

  engine::PlayerLoop loop_;
  MechanicCoverSettings settings_ = MechanicCoverSettings::Shipped();
  engine::GameObject* root_ = engine::GameObject::Create("Bottle");
  Covers covers_;
};

TEST_F(MechanicCoversTest, CoversStartHiddenAndShowTheirCountOnceInitialised) {
  for (const CounterCoverView* cover :
       {static_cast<CounterCoverView*>(covers_.frozen), static_cast<CounterCoverView*>(covers_.packet)})
    EXPECT_FALSE(cover->gameObject().activeSelf());
  EXPECT_FALSE(covers_.ads->gameObject().activeSelf());
  // The count is shown as given, without clamping: -1 reads "-1".
  covers_.frozen->Initialize(-1, engine::Color{0, 1, 0, 1});
  covers_.packet->Initialize(4);
  covers_.ads->Initialize();
  EXPECT_EQ(covers_.frozen->counterLabel->text(), "-1");
  EXPECT_EQ(covers_.packet->counterLabel->text(), "4");
  EXPECT_EQ(covers_.frozen->colorCounterSpriteRenderer.front()->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(covers_.frozen->gameObject().activeSelf());
  EXPECT_TRUE(covers_.ads->gameObject().activeSelf());
}

TEST_F(MechanicCoversTest, ACountChangesTwoSecondsLaterWithAPunch) {
  covers_.packet->Initialize(3);
  auto change = covers_.packet->PlayChangeCounterAmount(2);
  // The label is checked just before and just after two seconds, at about 1.95 s and 2.05 s.
  StepFor(1.95);
  EXPECT_EQ(covers_.packet->counterLabel->text(), "3");
  StepFor(0.1);
  EXPECT_TRUE(change.IsCompletedSuccessfully());
  EXPECT_EQ(covers_.packet->counterLabel->text(), "2");
  // The punch is sampled over 0.3 s, 30 frames of 0.01 s. A punch of 1.2 on a scale of 1 could
  // reach 2.2, so the limit of 1.5 leaves room for a peak that falls between frames.
  float widest = 1;
  for (int frame = 0; frame < 30; ++frame) {
    loop_.StepFrame(kFrame);
    widest = std::max(widest, covers_.packet->counterLabel->transform().localScale().x);
  }
  EXPECT_GT(widest, 1.5f) << "punched by up to 1.2";
  StepFor(0.1);
  EXPECT_EQ(covers_.packet->counterLabel->transform().localScale(), (engine::Vector3{1, 1, 1})) << "settled";
}

TEST_F(MechanicCoversTest, TheCompleteAnimationHidesThenDisablesTheCover) {
  covers_.frozen->Initialize(0, engine::Color::White());
  auto hide = covers_.frozen->PlayCompleteAnimation();
  const double duration = settings_.frozen.duration;
  const double disable = settings_.frozen.durationToDisable;
  double t = 0;
  bool disabledAt = false;
  // The task and the disabling of the object follow separate times, duration and
  // durationToDisable, so the loop waits for both, whichever is later. disabledAt marks the first
  // frame with the object inactive, so that its time is checked once.
  while (!hide.IsCompleted() || covers_.frozen->gameObject().activeSelf()) {
    ASSERT_LT(t, 5.0) << "the cover never finished";
    loop_.StepFrame(kFrame);
    t += kFrame;
    if (!disabledAt && !covers_.frozen->gameObject().activeSelf()) {
      disabledAt = true;
      EXPECT_NEAR(t, disable, 2 * kFrame);
    }
  }
  EXPECT_TRUE(hide.IsCompletedSuccessfully());
  EXPECT_GE(t + kFrame, std::max(duration, disable));
}

TEST(MechanicCoverSettingsTest, AMissingValueIsRefused) {
  const auto shipped = nlohmann::ordered_json::parse(R"({
    "Frozen": {"duration": 1, "durationToDisable": 1, "hideLength": 1, "coverColor": "#FFFFFF", "labelColor": "#000000"},
    "Packet": {"duration": 2, "durationToDisable": 1, "hideLength": 1, "coverColor": "#FFFFFF", "labelColor": "#000000"},
    "Ads": {"duration": 0.5, "timelineLength": 1, "coverOffTime": 0.2, "coverColor": "#000000", "buttonColor": "#FFFFFF"},
    "Shuffle": {"timelineLength": 0.3, "spinDegrees": 20}})");
  const auto read = MechanicCoverSettings::FromJson(shipped);
  EXPECT_FLOAT_EQ(read.packet.duration, 2);
  EXPECT_FLOAT_EQ(read.ads.coverOffTime, 0.2f);
  for (const char* part : {"Frozen", "Packet", "Ads", "Shuffle"}) {
    SCOPED_TRACE(part);
    auto broken = shipped;
    // ordered_json keeps the written order, so this removes the first key: duration from the first
    // three parts, timelineLength from Shuffle. Each round starts from a fresh copy, which leaves
    // one missing value at a time.
    broken[part].erase(broken[part].begin());
    EXPECT_THROW(MechanicCoverSettings::FromJson(broken), nlohmann::json::exception);
  }
}

}  // namespace
}  // namespace puzzle
