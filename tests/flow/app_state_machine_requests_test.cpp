/*
 * Sends the state machine requests that arrive while earlier ones are still under way, and checks
 * the layer stack and the journal of state calls once things settle. The fixture starts an App
 * layer and gives two further layers exits that last two frames, so a second push, pop or tap can
 * land inside the first. The tests on it empty the journal with Take after their own setup, make
 * requests without awaiting them and let frames pass before comparing. The last test repeats a
 * level's life to show that trigger subscriptions and registered layers return to their starting
 * counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow_fixture.h"

namespace flow::testing {
namespace {

using ::testing::ElementsAre;

long CountOf(const Journal& journal, const std::string& line) { return std::ranges::count(journal, line); }

// Requests that overlap: the stack afterwards is as documented, never
// empty, and the first layer is never started again.
class OverlappingRequestsTest : public FlowFixture {
 protected:
  void SetUp() override {
    app = AppStateLayerBuilder::New(a, "App").Connect(a, a2, home).Connect(a, side, other).Add(a2).Add(side).Build();
    // A two-frame exit keeps a pop of this layer under way while a test makes its next request.
    b->exitFrames = 2;
    c->exitFrames = 2;
    layerB = AppStateLayerBuilder::New(b, "B").Build();
    layerC = AppStateLayerBuilder::New(c, "C").Build();
    // AddLayers registers its list in reverse, so app, given last, is registered first and is the
    // layer Start pushes.
    machine->AddLayers({layerC, layerB, app});
    machine->Start().Forget();
  }

  std::shared_ptr<ProbeState> a = State("a");
  std::shared_ptr<ProbeState> a2 = State("a2");
  std::shared_ptr<ProbeState> b = State("b");
  std::shared_ptr<ProbeState> c = State("c");
  std::shared_ptr<ProbeState> side = State("side");
  std::shared_ptr<AppStateTrigger> home = Trigger("home");
  std::shared_ptr<AppStateTrigger> other = Trigger("other");
  std::shared_ptr<AppStateLayer> app, layerB, layerC;
};

// The second pop is asked for while c is still exiting, and takes B rather than C again. b is not
// resumed between the two pops, and a, which was only suspended, is resumed and not entered
// afresh.
TEST_F(OverlappingRequestsTest, TwoPopsInARowPopTwoLayers) {
  machine->PushLayer(layerB).Forget();
  machine->PushLayer(layerC).Forget();
  Take();
  machine->PopLayer().Forget();
  machine->PopLayer().Forget();
  Frames(4);
  EXPECT_THAT(StackNames(), ElementsAre("App"));
  const Journal journal = Take();
  EXPECT_EQ(CountOf(journal, "a.Resume"), 1);
  EXPECT_EQ(CountOf(journal, "b.Resume"), 0);
  EXPECT_EQ(CountOf(journal, "a.Enter"), 0);
  EXPECT_FALSE(machine->IsTransitionInProgress());
}

// a is not resumed when B goes, because C has been pushed above App by then.
TEST_F(OverlappingRequestsTest, APushDuringAPopsExitStaysOnTop) {
  machine->PushLayer(layerB).Forget();
  Take();
  machine->PopLayer().Forget();
  machine->PushLayer(layerC).Forget();
  Frames(4);
  EXPECT_THAT(StackNames(), ElementsAre("App", "C"));
  EXPECT_EQ(machine->CurrentState(), c.get());
  const Journal journal = Take();
  EXPECT_EQ(CountOf(journal, "a.Resume"), 0);
  EXPECT_EQ(CountOf(journal, "c.Enter"), 1);
}

TEST_F(OverlappingRequestsTest, ATriggerFromAStateStillEnteringRunsOnTheNextTick) {
  auto [x1, x2, x3] = States("x1", "x2", "x3");
  auto [go, next] = Triggers("go", "next");
  auto layer = AppStateLayerBuilder::New(x1, "Slow").Connect(x1, x2, go).Connect(x2, x3, next).Add(x3).Build();
  // Three frames outlast the two that the taps below take, so x3 can only be reached if the
  // machine does not wait for x2's Enter to finish.
  x2->enterFrames = 3;
  machine->AddAndPushLayer(layer).Forget();
  Take();
  FireOnNextFrame(go);
  FireOnNextFrame(next);
  EXPECT_EQ(machine->CurrentState(), x3.get()) << "x2's Enter, still awaiting, held the request back";
  EXPECT_THAT(Take(), ElementsAre("x1.Exit", "x2.Load", "x1.Unload", "x2.Enter", "x2.Exit", "x3.Load", "x2.Unload",
                                  "x3.Enter"));
}

// A layer removed while it switches from x1 to x2: the switch stops at the
// step under way, nothing is entered on the removed layer and no state
// exits or unloads twice.
struct RemovalCase {
  const char* name;
  int oldExitFrames;
  int newLoadFrames;
  std::vector<std::string> journal;
};

class RemovalMidSwitchTest : public OverlappingRequestsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalMidSwitchTest, LeavesNoStateEnteredAndExitsEachOnce) {
  // This name hides the fixture's state c for the length of the test.
  const RemovalCase& c = GetParam();
  auto [x1, x2] = States("x1", "x2");
  auto go = Trigger("go");
  x1->exitFrames = c.oldExitFrames;
  x2->loadFrames = c.newLoadFrames;
  auto level = AppStateLayerBuilder::New(x1, "Level").Connect(x1, x2, go).Add(x2).Build();
  machine->AddAndPushLayer(level).Forget();
  Take();
  FireOnNextFrame(go);
  // Without a switch under way the removal below would test nothing, so the test stops here.
  ASSERT_TRUE(machine->IsTransitionInProgress());
  machine->RemoveLayer(level).Forget();
  Frames(4);
  EXPECT_THAT(StackNames(), ElementsAre("App"));
  EXPECT_EQ(level->CurrentState(), nullptr);
  EXPECT_EQ(machine->CurrentState(), a.get());
  EXPECT_FALSE(machine->IsTransitionInProgress());
  EXPECT_EQ(Take(), c.journal);
}

// In the first case x1 is still in its two-frame Exit when the layer goes, so x2 is never loaded.
// In the second x1 exits at once and x2 is still loading, so x2 gets an Unload without ever having
// an Enter or Exit. a resumes last in both.
INSTANTIATE_TEST_SUITE_P(
    Steps, RemovalMidSwitchTest,
    ::testing::Values(
        RemovalCase{"DuringTheOldStatesExit", 2, 0, {"x1.Exit", "x1.Unload", "a.Resume"}},
        RemovalCase{"DuringTheNewStatesLoad", 0, 2, {"x1.Exit", "x2.Load", "x1.Unload", "x2.Unload", "a.Resume"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(OverlappingRequestsTest, ARequestWhoseOriginLeftMeanwhileIsDropped) {
  // Both are handled by the suspended application layer's state; the
  // second tap comes while the first is still popping C, and by the time it
  // could run its origin state has gone.
  machine->PushLayer(layerC).Forget();
  Take();
  FireOnNextFrame(home);
  FireOnNextFrame(other);
  Frames(4);
  EXPECT_THAT(StackNames(), ElementsAre("App"));
  EXPECT_EQ(machine->CurrentState(), a2.get());
  // other leads to side only from a, and home has already moved the layer to a2.
  EXPECT_EQ(CountOf(Take(), "side.Load"), 0);
}

// A second pop would hit App, the only layer left, and start it again, which would show as
// a.Enter.
TEST_F(OverlappingRequestsTest, TwoExitTapsOnAnOverlayPopItOnce) {
  auto back = Trigger("back");
  auto o = State("o");
  o->exitFrames = 2;
  auto overlay = AppStateLayerBuilder::New(o, "Overlay").Exit(o, back).Build();
  machine->AddAndPushLayer(overlay).Forget();
  Take();
  FireOnNextFrame(back);
  FireOnNextFrame(back);
  Frames(4);
  EXPECT_THAT(StackNames(), ElementsAre("App"));
  EXPECT_EQ(CountOf(Take(), "a.Enter"), 0);
}

// Every level scope builds layers whose transitions listen to application
// triggers, pushes one and removes them all when it goes.
TEST_F(FlowFixture, LevelScopesLeaveTriggerSubscribersAndTheRegistryFlat) {
  auto appState = State("app");
  auto shop = Trigger("");
  auto returnToMenu = Trigger("return-to-menu-attempted");
  auto app = AppStateLayerBuilder::New(appState, "Application Layer").Connect(appState, appState, shop).Build();
  machine->AddLayers({app});
  machine->Start().Forget();
  Frames();
  // Counted after Start, so the application layer's own listeners are part of the baseline.
  const std::size_t shopListeners = shop->Fired.HandlerCount();
  const std::size_t returnListeners = returnToMenu->Fired.HandlerCount();
  const std::size_t registry = machine->Layers().size();
  // One handler left behind by each pass would put the count 1000 above the baseline.
  for (int level = 0; level < 1000; ++level) {
    auto forward = Trigger("forward");
    auto initial = State("initial");
    auto main = State("main");
    auto settings = State("settings");
    auto shopOverlay = AppStateLayerBuilder::New(State("shop"), "Shop Overlay Layer").Build();
    auto loseOffer = AppStateLayerBuilder::New(State("offer"), "Shop Purchase Offer Layer").Build();
    auto gameplay = AppStateLayerBuilder::New(initial, "Gameplay Layer")
                        .Connect(initial, main, forward)
                        .Connect(main, *shopOverlay, shop)
                        .Connect(main, settings, forward)
                        .Connect(settings, settings, returnToMenu)
                        .Add(main)
                        .Add(settings)
                        .Build();
    machine->AddLayers({loseOffer});
    machine->AddLayers({shopOverlay});
    machine->AddAndPushLayer(gameplay).Forget();
    FireOnNextFrame(forward);
    machine->RemoveLayer(gameplay).Forget();
    machine->RemoveLayer(shopOverlay).Forget();
    machine->RemoveLayer(loseOffer).Forget();
    Frames();
    // Emptied on each pass, or the journal would grow through all thousand levels.
    journal->clear();
  }
  EXPECT_EQ(shop->Fired.HandlerCount(), shopListeners);
  EXPECT_EQ(returnToMenu->Fired.HandlerCount(), returnListeners);
  EXPECT_EQ(machine->Layers().size(), registry);
  EXPECT_THAT(StackNames(), ElementsAre("Application Layer"));
}

}  // namespace
}  // namespace flow::testing
