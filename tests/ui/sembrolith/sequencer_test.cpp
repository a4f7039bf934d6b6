#include "ui/sembrolith/sequencer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CalMorren::Sembrolith {
namespace {

// Completes once its ticks add up to `length`; notes every tick it gets.
class Recorded final : public Transition {
 public:
  explicit Recorded(float length) : length_(length) {}
  void Tick(const TickInfo& info) override {
    ticks.push_back(info);
    elapsed_ += info.DeltaTime;
    if (elapsed_ >= length_) Complete();
  }
  std::vector<TickInfo> ticks;

 protected:
  void Start() override {}

 private:
  float length_;
  float elapsed_ = 0;
};

// The obsolete form is still called by older callers; this is one.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
void TickByTimeStep(Sequencer& sequencer, float deltaTime) { sequencer.Tick(deltaTime); }
#pragma clang diagnostic pop

TEST(SequencerTest, ATickByTimeStepIsATickWithSkippingOff) {
  Sequencer sequencer;
  const auto first = std::make_shared<Recorded>(0.5f);
  const auto second = std::make_shared<Recorded>(1.0f);
  sequencer.Add(first);
  sequencer.Add(second);
  TickByTimeStep(sequencer, 0.5f);
  // The first completes; the next starts in the same tick with its full delta.
  ASSERT_EQ(first->ticks.size(), 1u);
  EXPECT_FLOAT_EQ(first->ticks[0].DeltaTime, 0.5f);
  EXPECT_FALSE(first->ticks[0].IsSkipping);
  ASSERT_EQ(second->ticks.size(), 1u);
  EXPECT_FLOAT_EQ(second->ticks[0].DeltaTime, 0.5f);
  EXPECT_EQ(sequencer.Count(), 1);

  sequencer.Tick(TickInfo{0.25f, true});
  TickByTimeStep(sequencer, 0.25f);
  ASSERT_EQ(second->ticks.size(), 3u);
  EXPECT_TRUE(second->ticks[1].IsSkipping);
  EXPECT_FALSE(second->ticks[2].IsSkipping);
  EXPECT_EQ(sequencer.Count(), 0);
}

}  // namespace
}  // namespace CalMorren::Sembrolith
