/*
 * Drives the controls through explicit ticks or simulated frames and checks when state flips, when
 * events arrive and which state ends at full weight. The usual path is to build controls with the
 * fixture, initialise them, tick until the start-up plays have ended, subscribe, act, then tick
 * again. State changes show inside the call, while most events wait for a tick, so many tests
 * check once before and once after ticking. The later tests do the same for the async wrappers,
 * whose tasks must end even when nothing plays or a play is cut short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "components_fixture.h"
#include "engine/runtime/log.h"
#include "engine/ui/text_label.h"
#include "ui/sembrolith/awaitable_extensions.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/container.h"
#include "ui/sembrolith/label.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/toggle.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace CalMorren::Sembrolith::testing {
namespace {

using namespace UI::Components;
using ::testing::ElementsAre;

// Adds no behaviour of its own; it gives the tests a concrete component type to attach while they
// exercise what Screen provides.
class TestScreen final : public engine::ComponentBase<TestScreen, Screen> {};

TEST_F(ComponentsTest, AnInteractiveButtonPressesReleasesAndClicksOnce) {
  Button& button = MakeButton("Button");
  button.Initialize();
  // Four ticks make 0.2 s, twice the length of a 0.1 s fade, so the plays begun by Initialize are
  // over before the test subscribes.
  Ticks(button, 4);
  // Declared before the subscriptions, so it outlives them: their callbacks hold a reference to
  // it.
  std::vector<std::string> events;
  auto down = button.down.Start().Subscribe([&] { events.push_back("down"); });
  auto up = button.up.Start().Subscribe([&] { events.push_back("up"); });
  auto clicked = button.Clicked().Subscribe([&](UI::IClickable&) { events.push_back("clicked"); });
  auto refused = button.ClickedNonInteractive.Subscribe([&](UI::IClickable&) { events.push_back("refused"); });
  button.OnPointerDown(pointer_);
  Ticks(button, 1);
  button.OnPointerUp(pointer_);
  button.OnPointerClick(pointer_);
  EXPECT_THAT(events, ElementsAre("down", "clicked"));  // the click at once, `up` at the next tick
  Ticks(button, 1);
  EXPECT_THAT(events, ElementsAre("down", "clicked", "up"));

  events.clear();
  // While the button is not interactive the press raises no "down" and the click goes to
  // ClickedNonInteractive instead of Clicked. The release still plays `up`, which again reports
  // only at the next tick.
  button.SetInteractive(false, true);
  button.OnPointerDown(pointer_);
  button.OnPointerUp(pointer_);
  button.OnPointerClick(pointer_);
  Ticks(button, 1);
  EXPECT_THAT(events, ElementsAre("refused", "up"));
}

TEST_F(ComponentsTest, ButtonInteractivityEventsFollowTheSequence) {
  Button& button = MakeButton("Button");
  button.Initialize();
  Ticks(button, 4);
  std::vector<std::string> events;
  auto start = button.SetInteractiveStart().Subscribe(
      [&](UI::IInteractive&, bool v) { events.push_back(v ? "start on" : "start off"); });
  auto done = button.SetInteractiveComplete().Subscribe(
      [&](UI::IInteractive&, bool v) { events.push_back(v ? "done on" : "done off"); });
  // The flag flips inside the call, but the events follow the fade. The first tick raises the
  // start, and two more bring the time to 0.15 s, past the 0.1 s fade, which raises the
  // completion.
  button.SetInteractive(false, false);
  EXPECT_FALSE(button.IsInteractive());
  EXPECT_TRUE(events.empty());
  Ticks(button, 1);
  EXPECT_THAT(events, ElementsAre("start off"));
  Ticks(button, 2);
  EXPECT_THAT(events, ElementsAre("start off", "done off"));
}

TEST_F(ComponentsTest, AToggleClickFlipsAtOnceAndReportsAtTheNextTick) {
  Toggle& toggle = MakeToggle();
  Ticks(toggle, 4);
  std::vector<std::string> events;
  auto toggled = toggle.Toggled().Subscribe(
      [&](UI::IToggleable&, bool on) { events.push_back(on ? "toggled on" : "toggled off"); });
  // Both events carry the new value, and Toggled has to arrive before ValueChanged.
  auto changed = toggle.ValueChanged.Subscribe([&](bool on) { events.push_back(on ? "changed on" : "changed off"); });
  toggle.Click();
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(events.empty());
  Ticks(toggle, 1);
  EXPECT_THAT(events, ElementsAre("toggled on", "changed on"));

  events.clear();
  // Silences the events but not the visuals: the toggle still fades to "unmarked", which is at
  // full weight after 0.2 s.
  toggle.SetIsOnWithoutNotify(false, false, true);
  Ticks(toggle, 4);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(WeightOf(*toggle.VisualObject(), "unmarked"), 1);
}

TEST_F(ComponentsTest, AContainerReportsInteractivityOnceItsChildrenHave) {
  engine::GameObject* root = engine::GameObject::Create("Panel");
  root->AddComponent<VisualObject>(ControlGroups());
  auto& screen = root->AddComponent<TestScreen>();
  std::vector<std::string> events;
  auto start = screen.SetInteractiveStart().Subscribe([&](UI::IInteractive&, bool) { events.push_back("start"); });
  auto done = screen.SetInteractiveComplete().Subscribe([&](UI::IInteractive&, bool) { events.push_back("done"); });
  screen.SetInteractive(false, true);  // no children: at once
  EXPECT_THAT(events, ElementsAre("start", "done"));

  events.clear();
  // The buttons are parented to the panel but not initialised here. The screen is given them
  // before its own Initialize, and from then on ticking the screen is what advances them.
  Button& first = MakeButton("First", &root->transform());
  Button& second = MakeButton("Second", &root->transform());
  screen.AddChild(first, false);
  screen.AddChild(second, true);
  screen.Initialize();
  Ticks(screen, 4);
  // Drops whatever was raised during start-up, so the list holds only the events of the switch
  // below.
  events.clear();
  // Makes the second button slower than the first, 0.3 s against 0.1 s. After ticks of 0.05 and
  // 0.1 s the clock is at 0.15 s, so only the first has finished. Four more ticks reach 0.35 s,
  // the second finishes too, and the container reports completion once for both.
  second.noninteractive() = Sequence({Fade("disabled", 0.3f)});
  screen.SetInteractive(false, false);
  screen.Tick(0.05f);
  EXPECT_THAT(events, ElementsAre("start"));  // both started in this tick
  screen.Tick(0.1f);
  EXPECT_THAT(events, ElementsAre("start"));  // the first is done, the second not yet
  Ticks(screen, 4);
  EXPECT_THAT(events, ElementsAre("start", "done"));
  EXPECT_TRUE(screen.ContainsChild(second));
  screen.RemoveChild(second, false);
  EXPECT_FALSE(screen.ContainsChild(second));
}

TEST_F(ComponentsTest, AContainerSwitchesOnlyItsChildrenThatStillExist) {
  engine::GameObject* root = engine::GameObject::Create("Panel");
  root->AddComponent<VisualObject>(ControlGroups());
  auto& screen = root->AddComponent<TestScreen>();
  Button& kept = MakeButton("Kept", &root->transform());
  Button& gone = MakeButton("Gone", &root->transform());
  screen.AddChild(kept, false);
  screen.AddChild(gone, false);
  screen.Initialize();
  Ticks(screen, 4);
  // Destroyed without RemoveChild, so the screen was told of two children while only one still
  // exists. The frame that follows runs before the screen is switched.
  engine::Object::Destroy(&gone.gameObject());
  loop_.StepFrames(1, 0.05);
  std::vector<std::string> events;
  auto start = screen.SetInteractiveStart().Subscribe([&](UI::IInteractive&, bool) { events.push_back("start"); });
  auto done = screen.SetInteractiveComplete().Subscribe([&](UI::IInteractive&, bool) { events.push_back("done"); });
  // Checks both directions. If the destroyed button were still counted, the container would wait
  // for a completion that cannot come and "done" would be absent.
  for (const bool interactive : {false, true}) {
    events.clear();
    ASSERT_NO_THROW(screen.SetInteractive(interactive, false));
    EXPECT_EQ(kept.IsInteractive(), interactive);
    Ticks(screen, 4);
    EXPECT_THAT(events, ElementsAre("start", "done")) << "counted over the kept button alone";
  }
}

TEST_F(ComponentsTest, AChildListedOnlyAsInteractiveIsStillContained) {
  engine::GameObject* root = engine::GameObject::Create("Panel");
  root->AddComponent<VisualObject>(ControlGroups());
  auto& screen = root->AddComponent<TestScreen>();
  Button& button = MakeButton("Only", &root->transform());
  // Fills the list directly instead of calling AddChild, so ContainsChild has to look at this list
  // as well and not rely on the others.
  screen.interactives.emplace_back(&button);
  EXPECT_TRUE(screen.ContainsChild(button));
}

TEST_F(ComponentsTest, AnUpdaterInsideAContainerInitialisesButDoesNotTick) {
  engine::GameObject* root = engine::GameObject::Create("Panel");
  root->AddComponent<VisualObject>(ControlGroups());
  auto& screen = root->AddComponent<TestScreen>();
  // Added after the screen, so the updater finds a component to initialise. Both objects are
  // active, and the checks below expect initialisation before any frame has run.
  root->AddComponent<VisualObjectUpdater>();
  Button& button = MakeButton("Child", &root->transform());
  button.gameObject().AddComponent<VisualObjectUpdater>();
  EXPECT_TRUE(screen.IsInitialized());
  EXPECT_TRUE(button.IsInitialized());
  button.down.Play(button.VisualObject(), false, false, true);
  // Three frames make 0.15 s, longer than the 0.1 s fade, so "pressed" would be at full weight if
  // anything ticked the button. A weight of 0 shows that its own updater leaves ticking to the
  // container.
  loop_.StepFrames(3, 0.05);
  // Only the screen's updater ticks, and the screen ticks no unlisted child.
  EXPECT_FLOAT_EQ(WeightOf(*button.VisualObject(), "pressed"), 0);
  // Once listed here, the button is ticked by the screen, and the play that was waiting runs to
  // its end in the next three frames.
  screen.tickables.emplace_back(&button);
  loop_.StepFrames(3, 0.05);
  EXPECT_FLOAT_EQ(WeightOf(*button.VisualObject(), "pressed"), 1);
}

TEST_F(ComponentsTest, UpdaterWarnings) {
  engine::LogCapture log;
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<VisualObjectUpdater>();
  EXPECT_TRUE(
      log.Contains("VisualObjectUpdater attempted to call Initialize() on Bare, which has no Sembrolith "
                   "components attached."));
  engine::GameObject* manual = engine::GameObject::Create("Manual");
  // Inactive while the updater is added, so autoInitialize can be changed before the updater
  // starts up. Activation then triggers the warning, and autoTick is switched off along with it.
  manual->SetActive(false);
  auto& updater = manual->AddComponent<VisualObjectUpdater>();
  updater.autoInitialize = false;
  manual->SetActive(true);
  EXPECT_TRUE(log.Contains("Disabled 'Auto Tick' on VisualObject <b>Manual</b> as 'Auto Initialize' is disabled"));
  EXPECT_FALSE(updater.autoTick);
}

TEST_F(ComponentsTest, ALabelWritesItsTextAndPlaysItsLooks) {
  engine::GameObject* object = engine::GameObject::Create("Label");
  // The text exists before the Label is attached, and the label must report it instead of starting
  // blank. In the other direction, SetText writes through to this same component.
  object->AddComponent<engine::TextLabel>().set_text("7");
  object->AddComponent<VisualObject>(ControlGroups());
  auto& label = object->AddComponent<Label>();
  label.active = Sequence({Fade("enabled", 0.1f)});
  label.inactive = Sequence({Fade("disabled", 0.1f)});
  label.Initialize();
  EXPECT_EQ(label.Text(), "7");
  label.SetText("12");
  EXPECT_EQ(object->GetComponent<engine::TextLabel>()->text(), "12");
  label.SetActive(false);
  Ticks(label, 4);
  EXPECT_FLOAT_EQ(WeightOf(*label.VisualObject(), "disabled"), 1);
}

// ---- awaitables -------------------------------------------------------------

class AwaitablesTest : public ComponentsTest {
 protected:
  TestScreen& MakeScreen() {
    engine::GameObject* root = engine::GameObject::Create("Screen");
    root->AddComponent<VisualObject>(ControlGroups());
    auto& screen = root->AddComponent<TestScreen>();
    // "pressed" and "idle" belong to one group, so opening and closing compete for it. Each fade
    // takes 0.2 s, or four ticks of 0.05 s.
    screen.opened = Sequence({Fade("pressed", 0.2f)});
    screen.closed = Sequence({Fade("idle", 0.2f)});
    screen.Initialize();
    return screen;
  }
};

TEST_F(AwaitablesTest, OpenWithAnEmptySequenceCompletesAtOnceWithoutEvents) {
  TestScreen& screen = MakeScreen();
  // With nothing to play, the task is already complete when the call returns, and OpenStart is not
  // raised.
  screen.opened = Sequence();
  int events = 0;
  auto s = screen.OpenStart.Subscribe([&](Screen&) { ++events; });
  auto task = ScreenExtensions::OpenAsync(screen, false);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(events, 0);
}

TEST_F(AwaitablesTest, OpenAfterCloseWaitsForTheCloseOnTheSameGroup) {
  TestScreen& screen = MakeScreen();
  std::vector<std::string> events;
  // Both calls are made before any tick, so the open has to queue behind the close. Subscribing
  // afterwards loses nothing, because the completion events are raised by later ticks.
  auto closeDone = ScreenExtensions::CloseAsync(screen, false);
  auto openDone = ScreenExtensions::OpenAsync(screen, false);
  auto a = screen.CloseComplete.Subscribe([&](Screen&) { events.push_back("close complete"); });
  auto b = screen.OpenComplete.Subscribe([&](Screen&) { events.push_back("open complete"); });
  int ticks = 0;
  // The cap of 40 ticks is 2 s, well above the 0.4 s both fades need, so a task that never ends
  // fails the test instead of hanging it.
  while (!openDone.IsCompleted() && ticks < 40) {
    screen.Tick(0.05f);
    ++ticks;
    // By the time the close task is complete its event must already have been recorded, and the
    // open task may not complete ahead of the close task.
    if (closeDone.IsCompleted() && events.empty()) ADD_FAILURE() << "closed without its event";
    if (openDone.IsCompleted()) EXPECT_TRUE(closeDone.IsCompleted());
  }
  EXPECT_TRUE(openDone.IsCompletedSuccessfully());
  EXPECT_THAT(events, ElementsAre("close complete", "open complete"));
}

TEST_F(AwaitablesTest, TwoAwaitsOfOneSequenceCompleteTogether) {
  TestScreen& screen = MakeScreen();
  auto first = SequenceExtensions::PlayAsync(screen.opened, screen.VisualObject(), false, false, true);
  // Plays the same sequence again before the first play has been ticked. The loop watches only the
  // first task, so the second must be complete without any further tick.
  auto second = SequenceExtensions::PlayAsync(screen.opened, screen.VisualObject(), false, false, true);
  int ticks = 0;
  while (!first.IsCompleted() && ticks++ < 40) screen.Tick(0.05f);
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_F(AwaitablesTest, AwaitsThatWouldWaitForeverComplete) {
  Toggle& toggle = MakeToggle();
  // Events off: no Complete is ever raised, the play still ends.
  auto quiet = ToggleExtensions::SetIsOnWithoutNotifyAsync(toggle, true, false, true);
  Ticks(toggle, 4);
  EXPECT_TRUE(quiet.IsCompletedSuccessfully());
  // An interrupt drops the awaited play's complete step.
  auto dropped = ToggleExtensions::SetToggleAsync(toggle, false, false, false, true);
  // Interrupts the pending play. The awaited task has to end inside this call, as no tick follows
  // before the check.
  toggle.SetToggle(true, false, true, true);
  EXPECT_TRUE(dropped.IsCompletedSuccessfully());
  // Nothing to play.
  toggle.off = Sequence();
  // An emptied sequence leaves nothing to wait for, so the task is complete on return. The
  // interactivity call below follows the same rule.
  EXPECT_TRUE(ToggleExtensions::SetToggleAsync(toggle, false, false, true, true).IsCompletedSuccessfully());
  toggle.noninteractive() = Sequence();
  EXPECT_TRUE(InteractiveExtensions::SetInteractiveAsync(toggle, false, false).IsCompletedSuccessfully());
}

TEST_F(AwaitablesTest, DestroyingTheObjectCancelsTheWait) {
  TestScreen& screen = MakeScreen();
  auto open = ScreenExtensions::OpenAsync(screen, false);
  engine::Object::Destroy(&screen.gameObject());
  // Runs one frame after the destruction. The check is for completion only, not success, since a
  // cancelled task counts as completed without having succeeded.
  loop_.StepFrame(0.016);
  EXPECT_TRUE(open.IsCompleted());
}

TEST_F(AwaitablesTest, InteractivityOfAnEmptyContainerCompletesInsideTheCall) {
  engine::GameObject* root = engine::GameObject::Create("Panel");
  root->AddComponent<VisualObject>(ControlGroups());
  auto& screen = root->AddComponent<TestScreen>();
  // The panel has no children and is never ticked, so the container must finish the switch
  // synchronously.
  EXPECT_TRUE(InteractiveExtensions::SetInteractiveAsync(screen, false, true).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace CalMorren::Sembrolith::testing
