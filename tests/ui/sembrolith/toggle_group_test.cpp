/*
 * Tests that a ToggleGroup keeps the number of its toggles that are on between a minimum and a
 * maximum. MakeGroup builds three toggles under one root and refreshes the group until it has
 * settled; Click then presses one and ticks them all, so that the group hears of the change and
 * corrects it. On() sums up the outcome as letters, which the tests compare.
 */
#include "ui/sembrolith/toggle_group.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components_fixture.h"
#include "engine/runtime/log.h"

namespace CalMorren::Sembrolith::testing {
namespace {

using UI::Components::Toggle;
using UI::Components::ToggleGroup;

class ToggleGroupTest : public ComponentsTest {
 protected:
  // A group over toggles A, B and C, settled unless asked not to be.
  ToggleGroup& MakeGroup(int min, int max, ToggleGroup::CorrectionMode mode, bool settle = true) {
    engine::GameObject* root = engine::GameObject::Create("Group");
    for (const char* name : {"A", "B", "C"}) toggles_.push_back(&MakeToggle(name, &root->transform()));
    ToggleGroup& group = root->AddComponent<ToggleGroup>();
    // Set before the sizes, because each size setter already refreshes the group.
    group.correctionMode = mode;
    group.SetMaxGroupSize(max);
    group.SetMinGroupSize(min);
    group.Initialize();
    while (settle && !group.IsInitialized()) group.Refresh();
    return group;
  }
  // A click, then the ticks that report it.
  void Click(int index) {
    toggles_[static_cast<std::size_t>(index)]->Click();
    TickAll(1);
  }
  // Ticks all toggles and not just the clicked one, since a correction may have started a fade on
  // another.
  void TickAll(int count) {
    for (Toggle* toggle : toggles_) Ticks(*toggle, count);
  }
  // Letters follow the toggles' order in the group, not the order in which they were switched on.
  [[nodiscard]] std::string On() const {
    std::string on;
    for (std::size_t i = 0; i < toggles_.size(); ++i)
      if (toggles_[i]->IsOn()) on += static_cast<char>('A' + i);
    return on;
  }

  std::vector<Toggle*> toggles_;
};

TEST_F(ToggleGroupTest, RadioButtonsKeepExactlyOneOn) {
  MakeGroup(1, 1, ToggleGroup::CorrectionMode::Oldest);
  // A is already on, put there by the minimum of 1 while the group settled. This click would
  // switch it off, and the group puts it back.
  Click(0);
  EXPECT_EQ(On(), "A");
  Click(1);
  EXPECT_EQ(On(), "B");
  Click(1);  // the only one on goes straight back on
  EXPECT_EQ(On(), "B");
}

struct MaxCase {
  ToggleGroup::CorrectionMode mode;
  const char* left;
};
class ToggleGroupMaxTest : public ToggleGroupTest, public ::testing::WithParamInterface<MaxCase> {};

TEST_P(ToggleGroupMaxTest, AThirdToggleSwitchesOneOff) {
  ToggleGroup& group = MakeGroup(0, 2, GetParam().mode);
  Click(0);
  Click(1);
  Click(2);
  EXPECT_EQ(On(), GetParam().left);
  EXPECT_EQ(group.activeToggles().size(), 2u);
}

// A, B and C are clicked in turn with room for two. Oldest gives up A. MostRecent gives up B, the
// latest one on before C, and not C itself.
INSTANTIATE_TEST_SUITE_P(Modes, ToggleGroupMaxTest,
                         ::testing::Values(MaxCase{ToggleGroup::CorrectionMode::Oldest, "BC"},
                                           MaxCase{ToggleGroup::CorrectionMode::MostRecent, "AC"}));

TEST_F(ToggleGroupTest, AToggleSwitchedOnAgainCountsOnce) {
  ToggleGroup& group = MakeGroup(0, 2, ToggleGroup::CorrectionMode::Oldest);
  Click(0);
  // If this second report were counted, A would fill both places, and the click on B would make
  // three and cost A its place.
  toggles_[0]->SetToggle(true, false, true, true);  // replays `on` with events
  TickAll(1);
  Click(1);
  EXPECT_EQ(On(), "AB");
  EXPECT_EQ(group.activeToggles().size(), 2u);
}

TEST_F(ToggleGroupTest, CorrectionsAreInstantUntilTheGroupHasSettled) {
  ToggleGroup& group = MakeGroup(1, 1, ToggleGroup::CorrectionMode::Oldest, /*settle=*/false);
  ASSERT_FALSE(group.IsInitialized());  // two refreshes (the size setters) for three toggles
  group.Refresh();                      // too few on: A goes on at once
  EXPECT_EQ(On(), "A");
  // Full weight without a single tick, so the correction did not fade.
  EXPECT_FLOAT_EQ(WeightOf(*toggles_[0]->VisualObject(), "marked"), 1);
  ASSERT_TRUE(group.IsInitialized());
  Click(1);  // settled: A fades off
  EXPECT_EQ(On(), "B");
  // One tick into the fade the weight is still below 1; the four ticks below finish it.
  EXPECT_LT(WeightOf(*toggles_[0]->VisualObject(), "unmarked"), 1);
  TickAll(4);
  EXPECT_FLOAT_EQ(WeightOf(*toggles_[0]->VisualObject(), "unmarked"), 1);
}

TEST_F(ToggleGroupTest, SizesStayWithinTheirBounds) {
  ToggleGroup& group = MakeGroup(0, 1, ToggleGroup::CorrectionMode::Oldest);
  // Both values are out of range: the maximum stays at 1 or above, the minimum at 0 or above.
  group.SetMaxGroupSize(0);
  group.SetMinGroupSize(-3);
  EXPECT_EQ(group.MaxGroupSize(), 1);
  EXPECT_EQ(group.MinGroupSize(), 0);
}

TEST_F(ToggleGroupTest, AGroupWithoutTogglesWarnsAndChangesNothing) {
  // Must exist before the group is made, or the warning could be missed.
  engine::LogCapture log;
  ToggleGroup& group = engine::GameObject::Create("Empty")->AddComponent<ToggleGroup>();
  group.SetMinGroupSize(1);
  group.Initialize();
  group.Refresh();
  EXPECT_TRUE(log.Contains("Toggle Group Empty has no child Toggles."));
  // With no toggles there is nothing to wait for, so the group counts as settled even though its
  // minimum of 1 cannot be met.
  EXPECT_TRUE(group.IsInitialized());
}

}  // namespace
}  // namespace CalMorren::Sembrolith::testing
