/*
 * Pushes, pops and replaces screens on the fixture's stack and checks the order of screens, the
 * events, the input lock and the tasks that callers wait on. A popped screen leaves the stack as
 * soon as the pop starts, while its close animation and the release of input can take more frames,
 * so several tests look both before and after Frames. Frames(30) is 0.5 s, enough for the 0.3 s
 * opening, and Frames(40) covers a close with its polls. Later tests follow popups to their answer
 * and check a tab bar.
 */
#include <gmock/gmock.h>

#include "ui/navigation/navigation_fixture.h"
#include "ui/navigation/tab_bar_screen.h"

namespace CalMorren::UI::testing {
namespace {

using ::testing::ElementsAre;

// Sorting orders go up by 100 for each place from the bottom: 100, 200, 300. A push suspends the
// screen that was on top, so a and b1 are reported and b2 is not.
TEST_F(NavigationFixture, PushingATypeAgainMakesAnIndependentScreenWithItsOwnSortingOrder) {
  stack_->UseSortingOverrides = true;
  std::vector<UIScreenWithoutIntent*> pushed, suspended;
  engine::Subscription p = stack_->ScreenPushed().Subscribe([&](UIScreenWithoutIntent* s) { pushed.push_back(s); });
  engine::Subscription s =
      stack_->ScreenSuspended().Subscribe([&](UIScreenWithoutIntent* s) { suspended.push_back(s); });
  auto* a = stack_->Push<ScreenA>(true);
  auto* b1 = stack_->Push<ScreenB>(true);
  auto* b2 = stack_->Push<ScreenB>(true);
  ASSERT_NE(b1, b2);
  EXPECT_THAT(Screens(), ElementsAre(a, b1, b2));
  EXPECT_THAT(pushed, ElementsAre(a, b1, b2));
  EXPECT_THAT(suspended, ElementsAre(a, b1));
  EXPECT_TRUE(a->IsSuspended());
  EXPECT_FALSE(b2->IsSuspended());
  std::vector<int> orders;
  for (auto* screen : Screens()) {
    auto* canvas = screen->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_NE(screen->GetComponent<engine::GraphicRaycaster>(), nullptr);
    orders.push_back(canvas->sortingOrder());
  }
  EXPECT_THAT(orders, ElementsAre(100, 200, 300));
  EXPECT_EQ(b2->Navigation(), stack_);
  EXPECT_EQ(b2->Parent(), stack_);
  EXPECT_EQ(&b2->transform().parent()->gameObject(), &stack_->Content->gameObject());
}

TEST_F(NavigationFixture, AnimatedPopsTakeNumberedInputKeysAndReleaseThem) {
  stack_->Push<ScreenA>(false);
  stack_->Push<ScreenB>(false);
  stack_->Push<Animated>(true);
  Frames(30);
  // From here until the close ends one key is held, which switches the raycaster off and the
  // blocker on.
  stack_->Pop(true).Forget();
  EXPECT_FALSE(stack_->InputEnabled());
  EXPECT_FALSE(raycaster_->enabled());
  EXPECT_TRUE(blocker_->activeSelf());
  Frames(40);  // the 0.3 s close and the 0.1 s polls
  EXPECT_TRUE(stack_->InputEnabled());
  EXPECT_TRUE(raycaster_->enabled());
  EXPECT_FALSE(blocker_->activeSelf());
  // ScreenB has no Animator and closes within the call, but still takes and gives back a key. The
  // number in the key goes on from pop to pop, so two closes of the same type do not share one.
  stack_->Pop(true).Forget();
  const std::string animated = engine::di::TypeName<Animated>();
  const std::string b = engine::di::TypeName<ScreenB>();
  EXPECT_THAT(stack_->keys, ElementsAre("+ui-0-" + animated, "-ui-0-" + animated, "+ui-1-" + b, "-ui-1-" + b));
}

// The template has an Animator, yet the push skipped the opening, so even an animated pop has no
// close to wait for and no frame is stepped.
TEST_F(NavigationFixture, AScreenPushedWithoutAnimationClosesAtOnce) {
  auto* screen = stack_->Push<Animated>(false);
  const engine::Task<bool> closed = screen->CloseTask();
  const engine::Task<> pop = stack_->Pop(true);
  EXPECT_TRUE(pop.IsCompleted());
  EXPECT_TRUE(closed.IsCompleted());
  EXPECT_FALSE(closed.Result());  // no close result was set
  EXPECT_TRUE(stack_->InputEnabled());
}

// The error is logged and goes no further: the pop's task ends in success, the key is given back
// and the screen's own task completes. A key left behind here would keep input locked.
TEST_F(NavigationFixture, AFailedCloseAnimationStillReleasesItsKeyAndEndsTheScreen) {
  stack_->Push<ScreenA>(false);
  auto* broken = stack_->Push<BrokenClose>(false);
  const engine::Task<bool> closed = broken->CloseTask();
  const engine::Task<> pop = stack_->Pop(true);
  Frames(1);
  EXPECT_TRUE(pop.IsCompletedSuccessfully());
  EXPECT_TRUE(stack_->InputEnabled());
  EXPECT_TRUE(raycaster_->enabled());
  EXPECT_TRUE(closed.IsCompleted());
  EXPECT_EQ(Screens().size(), 1u);
  EXPECT_THAT(log_.Messages(), ::testing::Contains(::testing::HasSubstr("close clip missing")));
}

TEST_F(NavigationFixture, BackKeyClosesTheTopOnlyWhenHandledAndInputIsFree) {
  struct Case {
    bool handle;
    bool holdKey;
    bool closesTop;
    std::size_t left;
  };
  const Case cases[] = {{true, false, true, 1}, {false, false, false, 2}, {true, true, false, 2}};
  for (const Case& c : cases) {
    while (!stack_->Stack().empty()) stack_->Pop(false).Forget();
    stack_->HandleAndroidBackButton = c.handle;
    stack_->Push<ScreenA>(false);
    stack_->Push<ScreenB>(false);
    if (c.holdKey) stack_->DisableInput("held");
    PressBack();
    Frames(2);
    EXPECT_EQ(Screens().size(), c.left) << c.handle << c.holdKey;
    if (c.holdKey) stack_->EnableInput("held");
  }
}

TEST_F(NavigationFixture, BackKeyIsIgnoredWhileAnAnimatedPopRuns) {
  stack_->HandleAndroidBackButton = true;
  stack_->Push<ScreenA>(false);
  stack_->Push<ScreenB>(false);
  stack_->Push<Animated>(true);
  Frames(30);
  stack_->Pop(true).Forget();
  PressBack();
  // Animated left the stack when its pop began, so the 2 are ScreenA and ScreenB: the back press
  // was dropped because the pop holds input. After 40 frames the same press takes ScreenB.
  EXPECT_EQ(Screens().size(), 2u);
  Frames(40);
  PressBack();
  EXPECT_EQ(Screens().size(), 1u);
}

TEST_F(NavigationFixture, AScreenThatIsNotTheTopClosesTheTop) {
  auto* a = stack_->Push<ScreenA>(false);
  // An ObjectRef instead of a plain pointer, as it turns empty when the screen is destroyed and
  // can be tested after that.
  const engine::ObjectRef<UIScreenWithoutIntent> b = stack_->Push<ScreenB>(false);
  std::vector<UIScreenWithoutIntent*> resumed;
  engine::Subscription r = stack_->ScreenResumed().Subscribe([&](UIScreenWithoutIntent* s) { resumed.push_back(s); });
  // Close on a covered screen takes away the top one, ScreenB, and not a itself; a is then
  // resumed.
  a->Close();
  EXPECT_THAT(Screens(), ElementsAre(a));
  EXPECT_THAT(resumed, ElementsAre(a));
  Frames(1);
  EXPECT_FALSE(b);
}

TEST_F(NavigationFixture, PopToRootRunsTheClosesTogetherAndResumesTheRootAtOnce) {
  auto* root = stack_->Push<ScreenA>(false);
  std::vector<engine::Task<bool>> closes;
  for (int i = 0; i < 3; ++i) closes.push_back(stack_->Push<Animated>(true)->CloseTask());
  Frames(30);
  std::vector<UIScreenWithoutIntent*> resumed;
  engine::Subscription r = stack_->ScreenResumed().Subscribe([&](UIScreenWithoutIntent* s) { resumed.push_back(s); });
  stack_->PopToRoot(true);
  EXPECT_THAT(Screens(), ElementsAre(root));
  EXPECT_THAT(resumed, ElementsAre(root));
  EXPECT_FALSE(stack_->InputEnabled());
  // Closing one after the other would take 3 * 0.3 = 0.9 s, or 54 frames, so 40 are enough only if
  // the closes overlap.
  Frames(40);  // one close animation's time is enough for all three
  for (const auto& close : closes) EXPECT_TRUE(close.IsCompleted());
  EXPECT_TRUE(stack_->InputEnabled());
}

TEST_F(NavigationFixture, PopVariantsOnSmallStacks) {
  // Pop on an empty stack: done at once, no events.
  int events = 0;
  engine::Subscription r = stack_->ScreenResumed().Subscribe([&](UIScreenWithoutIntent*) { ++events; });
  EXPECT_TRUE(stack_->Pop(true).IsCompleted());

  // The last screen goes; nothing is resumed.
  stack_->Push<ScreenA>(false);
  EXPECT_TRUE(stack_->Pop(true).IsCompleted());
  EXPECT_TRUE(Screens().empty());
  EXPECT_EQ(events, 0);

  // PopTo a type not on the stack pops to the root.
  auto* root = stack_->Push<ScreenA>(false);
  stack_->Push<ScreenB>(false);
  stack_->Push<ScreenB>(false);
  stack_->PopTo<Overlay>(false);
  EXPECT_THAT(Screens(), ElementsAre(root));

  // PopTo stops at the nearest screen of the type.
  auto* b = stack_->Push<ScreenB>(false);
  stack_->Push<ScreenA>(false);
  stack_->Push<ScreenA>(false);
  stack_->PopTo<ScreenB>(false);
  EXPECT_THAT(Screens(), ElementsAre(root, b));

  // PopEverything pops the root too, with its close animation.
  stack_->PopEverything(false);
  EXPECT_TRUE(Screens().empty());

  // Replace on an empty stack is a push.
  auto* replaced = stack_->Replace<ScreenA>();
  EXPECT_THAT(Screens(), ElementsAre(replaced));
  // On a stack of one, Replace swaps that screen, so the depth stays 1.
  auto* next = stack_->Replace<ScreenB>();
  EXPECT_THAT(Screens(), ElementsAre(next));
}

TEST_F(NavigationFixture, NavigateToPopsThenPushes) {
  auto* a = stack_->Push<ScreenA>(false);
  stack_->Push<ScreenB>(false);
  // a is the nearest ScreenA, so the pop stops on it, and then a second ScreenA goes on top. The
  // result is the new screen, not a.
  const engine::Task<ScreenA*> navigated = stack_->NavigateTo<ScreenA>(false, false);
  ASSERT_TRUE(navigated.IsCompleted());
  EXPECT_THAT(Screens(), ElementsAre(a, navigated.Result()));
}

// Covered screens are switched off only when the opening has finished, since until then they can
// be seen behind it. Animated is not transparent, so it hides both the overlay and a.
TEST_F(NavigationFixture, CoveredScreensGoInactiveOnceAnOpaqueScreenHasOpened) {
  stack_->DisableHiddenScreens = true;
  auto* a = stack_->Push<ScreenA>(false);
  auto* overlay = stack_->Push<Overlay>(false);
  EXPECT_TRUE(a->gameObject().activeSelf());  // a transparent screen hides nothing
  auto* top = stack_->Push<Animated>(true);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  Frames(30);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(a->gameObject().activeSelf());
  stack_->Pop(false).Forget();
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_TRUE(a->gameObject().activeSelf());
  (void)top;

  // Closed while opening: the covered screens stay active.
  stack_->Push<Animated>(true);
  stack_->Pop(false).Forget();
  // 0.5 s is past the point where the opening would have ended, so a switch-off left over from it
  // would show here.
  Frames(30);
  EXPECT_TRUE(a->gameObject().activeSelf());
}

// Taking k twice and giving it back once frees input, so keys are not counted: two users of one
// key cannot both rely on holding it. Giving back a key that is not held changes nothing, whether
// another is held or none.
TEST_F(NavigationFixture, InputKeysAreASet) {
  stack_->DisableInput("k");
  stack_->DisableInput("k");
  stack_->EnableInput("k");
  EXPECT_TRUE(stack_->InputEnabled());
  EXPECT_TRUE(raycaster_->enabled());
  stack_->DisableInput("k");
  raycaster_->set_enabled(false);
  stack_->EnableInput("other");  // not held, but one other is
  EXPECT_FALSE(stack_->InputEnabled());
  stack_->EnableInput("k");
  stack_->EnableInput("never-held");
  EXPECT_TRUE(raycaster_->enabled());
  EXPECT_FALSE(blocker_->activeSelf());
}

TEST_F(NavigationFixture, FailedLookupsLeaveTheStackAsItWas) {
  class Unknown : public engine::ComponentBase<Unknown, UIScreen<EmptyIntent>> {};
  auto* a = stack_->Push<ScreenA>(false);
  EXPECT_THROW(stack_->Push<Unknown>(false), std::runtime_error);
  EXPECT_THROW(stack_->Push<Unknown>(false), std::runtime_error);
  EXPECT_THAT(Screens(), ElementsAre(a));
  // The lookup fails before the current top is suspended, so the stack needs no undoing.
  EXPECT_FALSE(a->IsSuspended());
  // The miss is logged once, then answered from the cache.
  const auto messages = log_.Messages();
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& m) {
                            return m.find("Can't find screen with name 'Unknown'") != std::string::npos;
                          }),
            1);
}

TEST_F(NavigationFixture, FactoryFindsTheFirstTemplateAndRefusesOnesWithoutAScreen) {
  engine::GameObject* second = AddTemplate<ScreenA>("A again");
  const engine::GameObject* first = factory_->GetPrefabFor(ScreenType::Of<ScreenA>());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "A");
  // Put in front after the first lookup, it changes nothing: the answer for a type is kept. A
  // change to the list has to come before the type is first asked for.
  factory_->ScreenPrefabs.insert(factory_->ScreenPrefabs.begin(), second);
  EXPECT_EQ(factory_->GetPrefabFor(ScreenType::Of<ScreenA>()), first);  // cached

  engine::GameObject* plain = MakeTemplate("Plain");
  // A prefab without a screen component gives null and a log line, not an exception as a failed
  // Push does.
  EXPECT_EQ(factory_->Create(*plain, nullptr), nullptr);
  EXPECT_THAT(
      log_.Messages(),
      ::testing::Contains(::testing::HasSubstr("Can't get 'UIScreenWithoutIntent' component from prefab 'Plain'")));
}

TEST_F(NavigationFixture, ScreenShownEventsGoToAnalyticsWithTheirFieldsInOrder) {
  auto intent = std::make_shared<SimplePopupIntent>();
  intent->ScreenShownEvent =
      UIScreenAnalyticsEvent{"screen_shown", "classic", "popup", "kind", std::nullopt, "main", {}};
  stack_->Push<SimplePopup, SimplePopupIntent>(intent, false);
  ASSERT_EQ(proxy_->analytics.events.size(), 1u);
  const auto& event = proxy_->analytics.events[0];
  EXPECT_EQ(event.Name, "screen_shown");
  EXPECT_EQ(event.Categories, std::vector<std::string>{"Global"});
  std::vector<std::string> keys;
  for (const auto& [key, value] : event.Data.entries()) keys.push_back(key);
  // The keys have their own order, not that of the initialiser above, where the screen name comes
  // before the argument. An empty argument is still sent, as a monostate value, so its field does
  // not drop out.
  EXPECT_THAT(keys, ElementsAre("argument_type", "argument_value", "screen_name", "game_type", "subgame"));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*event.Data.Find("argument_value")));
  EXPECT_EQ(std::get<std::string>(*event.Data.Find("screen_name")), "popup");
}

struct PopupCase {
  const char* how;
  bool hasNoButton;
  bool result;
  const char* action;
};

// Without a No button, back and close count as Yes, since that is the only answer; with one, back
// counts as No. The result of the task and the action that ran must agree.
TEST_F(NavigationFixture, PopupClosesWithTheAnswerOfTheWayItClosed) {
  const PopupCase cases[] = {
      {"yes", true, true, "yes"},   {"no", true, false, "no"},     {"back", true, false, "no"},
      {"back", false, true, "yes"}, {"close", false, true, "yes"},
  };
  stack_->HandleAndroidBackButton = true;
  for (const PopupCase& c : cases) {
    std::string ran;
    auto intent = std::make_shared<SimplePopupIntent>();
    intent->HasNoButton = c.hasNoButton;
    intent->YesButtonAction = [&] { ran += "yes"; };
    intent->NoButtonAction = [&] { ran += "no"; };
    const engine::Task<bool> answer = stack_->ShowPopup<SimplePopup>(intent, false);
    auto* popup = dynamic_cast<SimplePopup*>(Screens().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->noButton->activeSelf(), c.hasNoButton);
    const std::string how = c.how;
    if (how == "yes") popup->YesButtonClicked();
    if (how == "no") popup->NoButtonClicked();
    if (how == "back") PressBack();
    if (how == "close") popup->Close();
    Frames(2);
    ASSERT_TRUE(answer.IsCompleted()) << c.how;
    EXPECT_EQ(answer.Result(), c.result) << c.how << c.hasNoButton;
    // ran collects each call, so an action run twice would read yesyes and fail.
    EXPECT_EQ(ran, c.action) << c.how << c.hasNoButton;
  }
}

// Destroying the object goes round the stack's pop. The waiting task still completes, so a caller
// is not left hanging, but no button was chosen, so neither action runs.
TEST_F(NavigationFixture, APopupDestroyedWithoutAPopAnswersNoAndRunsNoAction) {
  std::string ran;
  auto intent = std::make_shared<SimplePopupIntent>();
  intent->HasNoButton = true;
  intent->YesButtonAction = [&] { ran += "yes"; };
  intent->NoButtonAction = [&] { ran += "no"; };
  const engine::Task<bool> answer = stack_->ShowPopup<SimplePopup>(intent, false);
  auto* popup = dynamic_cast<SimplePopup*>(Screens().back());
  ASSERT_NE(popup, nullptr);
  engine::Object::Destroy(&popup->gameObject());
  Frames(2);
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
  EXPECT_EQ(ran, "");
}

TEST_F(NavigationFixture, PopupTextsFallBackToTheirPlainText) {
  auto intent = std::make_shared<SimplePopupIntent>();
  intent->Title = "Out of moves";
  auto* popup = stack_->Push<SimplePopup, SimplePopupIntent>(intent, false);
  EXPECT_EQ(popup->title->text(), "Out of moves");
}

// With one button the alert gets no second text, and the Yes action runs whatever it answers,
// while the result passes the alert's own answer on: the third case answers false and still runs
// yes.
TEST_F(NavigationFixture, NativePopupsPassTheSecondButtonOnlyWhenThereIsOne) {
  struct Case {
    bool hasNoButton;
    bool answer;
    bool result;
    const char* action;
    bool passesNo;
  };
  const Case cases[] = {
      {true, true, true, "yes", true}, {true, false, false, "no", true}, {false, false, false, "yes", false}};
  for (const Case& c : cases) {
    native_->answer = c.answer;
    // native_ is shared by all cases, so its list is cleared for the size check below.
    native_->shown.clear();
    std::string ran;
    auto intent = std::make_shared<SimplePopupIntent>();
    intent->HasNoButton = c.hasNoButton;
    intent->Message = "Quit?";
    intent->YesButtonAction = [&] { ran += "yes"; };
    intent->NoButtonAction = [&] { ran += "no"; };
    const engine::Task<bool> answer = stack_->ShowPopup<SimplePopup>(intent, /*forceNativePopup=*/true);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), c.result);
    EXPECT_EQ(ran, c.action);
    ASSERT_EQ(native_->shown.size(), 1u);
    EXPECT_EQ(native_->shown[0].title, "Warning");
    EXPECT_EQ(native_->shown[0].message, "Quit?");
    EXPECT_EQ(native_->shown[0].no.has_value(), c.passesNo);
    EXPECT_TRUE(Screens().empty());
  }
}

// The tabs come from the same factory as other screens, so ScreenA and ScreenB need their
// templates there.
class TwoTabs : public engine::ComponentBase<TwoTabs, TabBarScreen<EmptyIntent>> {
 protected:
  void SetupTabs() override {
    PushTab<ScreenA>();
    PushTab<ScreenB>();
  }
};

TEST_F(NavigationFixture, TabBarShowsOneTabAtATime) {
  engine::GameObject* bar = MakeTemplate("Tabs");
  auto& tabs = bar->AddComponent<TwoTabs>();
  tabs.content = &engine::MakeRect("TabContent", &bar->transform()).transform();
  factory_->ScreenPrefabs.emplace_back(bar);
  auto* shown = stack_->Push<TwoTabs>(false);
  ASSERT_EQ(shown->Tabs().size(), 2u);
  const auto active = [&] {
    std::vector<bool> flags;
    for (const auto& tab : shown->Tabs()) flags.push_back(tab->gameObject().activeSelf());
    return flags;
  };
  EXPECT_THAT(active(), ElementsAre(true, false));
  EXPECT_EQ(shown->Tabs()[1]->Navigation(), stack_);
  // The bar is the parent, but Navigation is the outer stack, so a push made from a tab goes on
  // top of the whole bar.
  EXPECT_EQ(shown->Tabs()[1]->Parent(), shown);
  EXPECT_EQ(Screens().size(), 1u);  // tabs are not on the stack
  shown->SelectTab(1);
  EXPECT_THAT(active(), ElementsAre(false, true));
  // An index past the end is not clamped: no tab matches it, so both are hidden.
  shown->SelectTab(5);
  EXPECT_THAT(active(), ElementsAre(false, false));
}

}  // namespace
}  // namespace CalMorren::UI::testing
