/*
 * Tests a power-up button's badges, highlight and tap routing on the first button of a bottom bar
 * opened by its real presenter. SetUp enters the bar and keeps a plain pointer to that button,
 * valid while the bar's view lives. The badge cases apply a short sequence of setters and compare
 * the names of the active badge objects. The last test builds a loose button by hand instead,
 * because it needs one that has not been initialised yet.
 */
#include "level/screens/power_up_button_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "screens_fixture.h"
#include "ui/sembrolith/visual_object.h"

namespace level::screens::testing {
namespace {

class PowerUpButtonViewTest : public ScreensTest {
 protected:
  void SetUp() override {
    Await(presenter_.Enter());
    loop_.StepFrames(20, 1.0 / 60);
    view_ = presenter_.ScreenInstance()->powerUpButtonViews.front();
  }
  // The names of the badges shown.
  std::vector<std::string> Shown() const {
    // Collects in a fixed order: amount, free, lock, price. If two badges were active at once both
    // names would be returned, so a leftover badge makes the comparison fail.
    std::vector<std::string> shown;
    for (engine::GameObject* badge :
         {view_->amountContainer, view_->freeContainer, view_->lockIconContainer, view_->moneyAmountContainer})
      if (badge->activeSelf()) shown.push_back(badge->name());
    return shown;
  }

  BottomBarGameplayScreenPresenter presenter_{handles_, camera_};
  PowerUpButtonView* view_ = nullptr;
};

struct BadgeCase {
  const char* name;
  // Holds a sequence of calls rather than a single state, since the cases are about one badge
  // replacing another.
  std::function<void(PowerUpButtonView&)> calls;
  std::vector<std::string> shown;
  std::string amount, price;  // the labels' texts when shown
};

class Badges : public PowerUpButtonViewTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(Badges, AtMostOneBadgeShows) {
  // A fresh button shows no badge, so whatever appears afterwards comes from the case's own calls.
  EXPECT_TRUE(Shown().empty());
  GetParam().calls(*view_);
  EXPECT_EQ(Shown(), GetParam().shown);
  // The label is compared only in cases that name a text for it.
  if (!GetParam().amount.empty()) EXPECT_EQ(view_->amountLabel->text(), GetParam().amount);
  if (!GetParam().price.empty()) EXPECT_EQ(view_->moneyAmountLabel->text(), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(
    Views, Badges,
    ::testing::Values(BadgeCase{"Amount", [](PowerUpButtonView& v) { v.SetAmount(3); }, {"Amount"}, "3", ""},
                      BadgeCase{"PriceAfterAmount",
                                [](PowerUpButtonView& v) {
                                  v.SetAmount(3);
                                  // The amount badge with 3 is up at this point; setting a cost of
                                  // 250 must hide it, leaving "Price" alone with the text "250".
                                  v.SetMoneyCost(250);
                                },
                                {"Price"},
                                "",
                                "250"},
                      BadgeCase{"FreeAfterLock",
                                [](PowerUpButtonView& v) {
                                  v.SetLock();
                                  v.SetFree();
                                },
                                {"Free"},
                                "",
                                ""},
                      BadgeCase{"LockAfterPrice",
                                [](PowerUpButtonView& v) {
                                  v.SetMoneyCost(90);
                                  v.SetLock();
                                },
                                {"Lock"},
                                "",
                                ""},
                      BadgeCase{"Reset",
                                [](PowerUpButtonView& v) {
                                  v.SetAmount(1);
                                  // Resetting after an amount must leave no badge, the same state
                                  // the test starts from.
                                  v.ResetView();
                                },
                                {},
                                "",
                                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The highlight object and the canvas's sorting override have to change together in both
// directions; an override left on would keep the button sorted apart from its parent canvas after
// the highlight is gone.
TEST_F(PowerUpButtonViewTest, HighlightSwitchesTheOverrideSortingWithIt) {
  view_->SetHighlight(true);
  EXPECT_TRUE(view_->highlightContainer->activeSelf());
  EXPECT_TRUE(view_->buttonCanvas->overrideSorting());
  view_->SetHighlight(false);
  EXPECT_FALSE(view_->highlightContainer->activeSelf());
  EXPECT_FALSE(view_->buttonCanvas->overrideSorting());
}

TEST_F(PowerUpButtonViewTest, TapsRaiseClickedWhileInteractiveAndDisableClickedOtherwise) {
  int clicked = 0, disabled = 0;
  const engine::Subscription a = view_->Clicked.Subscribe([&] { ++clicked; });
  const engine::Subscription b = view_->DisableClicked.Subscribe([&] { ++disabled; });
  // Awaited before the tap, because the change of state completes through a task and an earlier
  // tap could meet the old state.
  Await(view_->SetInteractive(true));
  engine::PointerEventData data;
  view_->button->OnPointerClick(data);
  Await(view_->SetInteractive(false));
  view_->button->OnPointerClick(data);
  view_->button->OnPointerClick(data);
  // One tap while interactive and two while not: counts of 1 and 2 also show that a tap raises one
  // of the events, not both.
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(disabled, 2);
}

// A button on its own object, initialised only when the test says so.
TEST_F(PowerUpButtonViewTest, SetInteractiveBeforeTheButtonIsInitialisedIsAppliedAfterwardsWithoutAnimation) {
  engine::GameObject* object = engine::GameObject::Create("Loose");
  object->AddComponent<CalMorren::Sembrolith::VisualObject>(std::vector<CalMorren::Sembrolith::Group>{});
  auto& button = object->AddComponent<CalMorren::Sembrolith::UI::Components::Button>();
  auto& view = object->AddComponent<PowerUpButtonView>();
  // Wired by hand because no prefab fills this field here.
  view.button = &button;
  // Read rather than assumed, so the second request asks for the opposite state whatever the
  // button starts with.
  const bool initial = button.IsInteractive();
  const engine::Task<> first = view.SetInteractive(initial);
  const engine::Task<> second = view.SetInteractive(!initial);
  // Five frames pass without the first task finishing, which shows that it waits for the
  // initialisation and is not just slow.
  loop_.StepFrames(5, 1.0 / 60);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(button.IsInitialized());
  button.Initialize();
  // A single frame after Initialize must complete both waiting calls, which leaves no room for an
  // animation.
  loop_.StepFrame(1.0 / 60);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  // Applied in call order: the later call wins.
  EXPECT_EQ(button.IsInteractive(), !initial);
}

}  // namespace
}  // namespace level::screens::testing
