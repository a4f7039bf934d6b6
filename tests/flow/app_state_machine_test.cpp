/*
 * Checks how the state machine registers and pushes layers, switches states, navigates and reports
 * failures. Tests build layers from probe states that write their calls to a journal, hand them to
 * AddLayers, call Start, and then read the stack, the current state or the journal. Because
 * AddLayers reverses its list and Start pushes the first registered layer, the layer meant for the
 * bottom is given last. Direct calls such as SetState have taken effect on return when no state
 * waits, while a fired trigger is carried out by a frame's tick.
 */
#include "flow/app_state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "flow_fixture.h"

namespace flow::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AppStateMachineTest : public FlowFixture {};

// The list a, b, c is registered as c, b, a, and Start loads and enters only the first of these,
// c.
TEST_F(AppStateMachineTest, AddLayersRegistersInReverseAndStartPushesTheFirstRegistered) {
  auto a = AppStateLayerBuilder::New(State("a"), "A").Build();
  auto b = AppStateLayerBuilder::New(State("b"), "B").Build();
  auto c = AppStateLayerBuilder::New(State("c"), "C").Build();
  machine->AddLayers({a, b, c});
  ASSERT_EQ(machine->Layers().size(), 3u);
  EXPECT_EQ(machine->Layers()[0], c);
  EXPECT_EQ(machine->Layers()[1], b);
  EXPECT_EQ(machine->Layers()[2], a);
  machine->Start().Forget();
  EXPECT_THAT(StackNames(), ElementsAre("C"));
  EXPECT_THAT(Take(), ElementsAre("c.Load", "c.Enter"));
}

TEST_F(AppStateMachineTest, StartWithoutLayersLogsAndTicksNothing) {
  engine::LogCapture log;
  machine->Start().Forget();
  Frames();
  EXPECT_TRUE(log.Contains("No layers were added to the state machine."));
  EXPECT_THAT(StackNames(), IsEmpty());
}

// One frame of requests, then the state the layer is in.
struct RequestCase {
  const char* name;
  // Builds the layer from states s, t, u and triggers x, y; returns what to fire.
  std::function<std::vector<int>(AppStateLayerBuilder::Builder&, std::shared_ptr<ProbeState> s[3],
                                 std::shared_ptr<AppStateTrigger> triggers[2])>
      build;
  std::vector<std::string> stack;
  std::string current;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name instead
// of by its raw bytes.
void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class RequestTable : public AppStateMachineTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTable, CarriesOutTheRequestThatWins) {
  const RequestCase& c = GetParam();
  std::shared_ptr<ProbeState> s[3] = {State("s"), State("t"), State("u")};
  std::shared_ptr<AppStateTrigger> triggers[2] = {Trigger("x"), Trigger("y")};
  auto root = AppStateLayerBuilder::New(State("root"), "Root").Build();
  auto builder = AppStateLayerBuilder::New(s[0], "L");
  // The case wires its transitions into the builder, which must happen before Build, and returns
  // indexes into triggers in the order to fire them.
  const std::vector<int> fire = c.build(builder, s, triggers);
  auto layer = builder.Build();
  machine->AddLayers({layer, root});
  machine->Start().Forget();
  machine->PushLayer(layer).Forget();
  // Firing from one Input callback puts all the requests in the same frame. The callback is
  // removed after that frame, or the triggers would fire again in the next two.
  const auto id = loop_.Add(engine::LoopPhase::Input, [&] {
    for (const int i : fire) triggers[i]->Fire();
  });
  Frames();
  loop_.Remove(id);
  Frames(2);
  EXPECT_EQ(StackNames(), c.stack);
  // The chain below calls anything but s, t and u root, so null has to be ruled out first.
  ASSERT_NE(machine->CurrentState(), nullptr);
  const std::string current = machine->CurrentState() == s[0].get()   ? "s"
                              : machine->CurrentState() == s[1].get() ? "t"
                              : machine->CurrentState() == s[2].get() ? "u"
                                                                      : "root";
  EXPECT_EQ(current, c.current);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestTable,
    ::testing::Values(RequestCase{"TwoTriggersInOneFrameTheLaterWins",
                                  [](auto& b, auto s, auto t) {
                                    // x asks for t and y for u. y fires second, so u wins.
                                    b.Connect(s[0], s[1], t[0]).Connect(s[0], s[2], t[1]).Add(s[1]).Add(s[2]);
                                    return std::vector<int>{0, 1};
                                  },
                                  {"Root", "L"},
                                  "u"},
                      RequestCase{"DestinationThenExitOnOneTriggerTheLaterMadeWins",
                                  [](auto& b, auto s, auto t) {
                                    // x raises both transitions. Exit was made after Connect, so L
                                    // is popped and root is on top again.
                                    b.Connect(s[0], s[1], t[0]).Exit(s[0], t[0]).Add(s[1]);
                                    return std::vector<int>{0};
                                  },
                                  {"Root"},
                                  "root"},
                      RequestCase{"ExitThenDestinationOnOneTriggerTheLaterMadeWins",
                                  [](auto& b, auto s, auto t) {
                                    // With the calls swapped the destination wins, although the
                                    // built layer lists exits before other transitions. The winner
                                    // follows the order of the calls, not the place in that list.
                                    b.Exit(s[0], t[0]).Connect(s[0], s[1], t[0]).Add(s[1]);
                                    return std::vector<int>{0};
                                  },
                                  {"Root", "L"},
                                  "t"},
                      RequestCase{"ATriggerOfAnotherStateDoesNothing",
                                  [](auto& b, auto s, auto t) {
                                    // The transition leaves t while L is in s, so firing x finds
                                    // nothing to do.
                                    b.Connect(s[1], s[2], t[0]).Add(s[2]);
                                    return std::vector<int>{0};
                                  },
                                  {"Root", "L"},
                                  "s"}),
    [](const auto& info) { return std::string(info.param.name); });

// Popping L would leave the stack empty, so the machine pushes the first registered layer, which
// is L itself. s is therefore unloaded and then loaded again.
TEST_F(AppStateMachineTest, ExitOnTheOnlyLayerPushesTheFirstRegisteredLayerAgain) {
  auto s = State("s");
  auto back = Trigger("back");
  auto layer = AppStateLayerBuilder::New(s, "L").Exit(s, back).Build();
  machine->AddLayers({layer});
  machine->Start().Forget();
  Take();
  FireOnNextFrame(back);
  EXPECT_THAT(Take(), ElementsAre("s.Exit", "s.Unload", "s.Load", "s.Enter"));
  EXPECT_THAT(StackNames(), ElementsAre("L"));
}

// t is loaded before s is unloaded, so for a moment both states are loaded.
TEST_F(AppStateMachineTest, SwitchingRunsOldExitNewLoadOldUnloadNewEnter) {
  auto [s, t] = States("s", "t");
  auto go = Trigger("go");
  auto layer = AppStateLayerBuilder::New(s, "L").Connect(s, t, go).Add(t).Build();
  machine->AddLayers({layer});
  machine->Start().Forget();
  Take();
  FireOnNextFrame(go);
  EXPECT_THAT(Take(), ElementsAre("s.Exit", "t.Load", "s.Unload", "t.Enter"));
}

TEST_F(AppStateMachineTest, APushRaisesANestedPairOfStateEvents) {
  std::vector<std::string> events;
  auto changing = machine->StateChanging.Subscribe([&] { events.push_back("changing"); });
  auto changed = machine->StateChanged.Subscribe([&] { events.push_back("changed"); });
  auto root = AppStateLayerBuilder::New(State("root"), "Root").Build();
  auto [s, t] = States("s", "t");
  auto overlay = AppStateLayerBuilder::New(s, "Overlay").Add(t).Build();
  machine->AddLayers({overlay, root});
  machine->Start().Forget();
  events.clear();
  Take();
  // A non-initial state of a layer that is not on the stack: the layer is
  // pushed and enters its initial state.
  machine->SetState(t).Forget();
  // The outer pair belongs to SetState and the inner one to the push it makes.
  EXPECT_THAT(events, ElementsAre("changing", "changing", "changed", "changed"));
  EXPECT_THAT(Take(), ElementsAre("root.Suspend", "s.Load", "s.Enter"));
  EXPECT_EQ(machine->CurrentState(), s.get());
}

TEST_F(AppStateMachineTest, SetStateToTheCurrentStateOnlyRaisesTheEvents) {
  auto s = State("s");
  machine->AddLayers({AppStateLayerBuilder::New(s, "L").Build()});
  machine->Start().Forget();
  Take();
  int changed = 0;
  auto sub = machine->StateChanged.Subscribe([&] { ++changed; });
  machine->SetState(s).Forget();
  EXPECT_THAT(Take(), IsEmpty());
  // StateChanged is raised even though the state neither exits nor enters.
  EXPECT_EQ(changed, 1);
}

// Each layer under a popped one is resumed before it is popped in turn, so b gets a Resume
// directly followed by its Exit. Only when App is on top does it switch from a to a2.
TEST_F(AppStateMachineTest, SetStateUnderTwoLayersPopsOneAtATimeWithResumes) {
  auto [a, a2] = States("a", "a2");
  auto app = AppStateLayerBuilder::New(a, "App").Add(a2).Build();
  auto b = AppStateLayerBuilder::New(State("b"), "B").Build();
  auto c = AppStateLayerBuilder::New(State("c"), "C").Build();
  machine->AddLayers({c, b, app});
  machine->Start().Forget();
  machine->PushLayer(b).Forget();
  machine->PushLayer(c).Forget();
  Take();
  machine->SetState(a2).Forget();
  EXPECT_THAT(Take(), ElementsAre("c.Exit", "c.Unload", "b.Resume", "b.Exit", "b.Unload", "a.Resume", "a.Exit",
                                  "a2.Load", "a.Unload", "a2.Enter"));
  EXPECT_THAT(StackNames(), ElementsAre("App"));
}

TEST_F(AppStateMachineTest, ARequestForAStateNoLayerHoldsLogsAndChangesNothing) {
  engine::LogCapture log;
  auto s = State("s");
  machine->AddLayers({AppStateLayerBuilder::New(s, "L").Build()});
  machine->Start().Forget();
  Take();
  int changed = 0;
  auto sub = machine->StateChanged.Subscribe([&] { ++changed; });
  machine->SetState(State("stranger")).Forget();
  EXPECT_TRUE(log.Contains("Failed to set state. This state was not found in any layer."));
  // The event still comes once, so a listener cannot take it as proof that the state differs.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(machine->CurrentState(), s.get());
}

TEST_F(AppStateMachineTest, NavigateToReachableUnreachableAndUnknownStates) {
  auto [s, t, u] = States("s", "t", "u");
  auto go = Trigger("go");
  machine->AddLayers({AppStateLayerBuilder::New(s, "L").Connect(s, t, go).Add(t).Add(u).Build()});
  machine->Start().Forget();
  // u is in the layer, but no transition leads to it. The result is true although the machine
  // stays in s, so true does not mean that the state was reached; false is for a state no layer
  // holds.
  auto unreachable = machine->NavigateTo(u);
  EXPECT_TRUE(unreachable.Result());
  EXPECT_EQ(machine->CurrentState(), s.get());

  engine::LogCapture log;
  EXPECT_FALSE(machine->NavigateTo(State("stranger")).Result());
  EXPECT_TRUE(log.Contains("Failed to set state. This state was not found in any layer."));

  EXPECT_TRUE(machine->NavigateTo(t).Result());
  EXPECT_EQ(machine->CurrentState(), t.get());
}

TEST_F(AppStateMachineTest, BuilderPutsExitTransitionsFirst) {
  auto [s, t] = States("s", "t");
  auto [x, y] = Triggers("x", "y");
  auto layer = AppStateLayerBuilder::New(s, "L").Connect(s, t, x).Exit(s, y).Build();
  const auto& transitions = layer->Connections().Find(s.get())->transitions;
  ASSERT_EQ(transitions.size(), 2u);
  EXPECT_EQ(transitions[0]->Destination(), nullptr);
  EXPECT_EQ(&transitions[0]->Trigger(), y.get());
  EXPECT_EQ(transitions[1]->Destination(), t);
}

// However long the Enter that fired it still awaits, even for ever.
class TriggerFromEnterTest : public AppStateMachineTest, public ::testing::WithParamInterface<int> {};

TEST_P(TriggerFromEnterTest, IsCarriedOutAtTheNextFramesTick) {
  auto [s, t, u] = States("s", "t", "u");
  auto [go, on, back] = Triggers("go", "on", "back");
  // on fires while the machine is still switching to t, so its request is not carried out in that
  // frame and waits for the next one.
  t->onEnter = [on] { on->Fire(); };
  t->enterFrames = GetParam();
  machine->AddLayers(
      {AppStateLayerBuilder::New(s, "L").Connect(s, t, go).Connect(t, u, on).Connect(u, s, back).Add(u).Build()});
  machine->Start().Forget();
  FireOnNextFrame(go);
  EXPECT_EQ(machine->CurrentState(), t.get());
  Frames();
  EXPECT_EQ(machine->CurrentState(), u.get());
  FireOnNextFrame(back);
  EXPECT_EQ(machine->CurrentState(), s.get()) << "a later trigger is held back";
}

// 0 lets Enter finish at once, 3 lasts longer than the next tick, and 1 << 30 frames never run out
// within the test.
INSTANTIATE_TEST_SUITE_P(EnterFrames, TriggerFromEnterTest, ::testing::Values(0, 3, 1 << 30));

TEST_F(AppStateMachineTest, SuspendedLayersTickAndKeepTheirTransitionsWired) {
  auto [a, a2] = States("a", "a2");
  auto home = Trigger("home");
  auto app = AppStateLayerBuilder::New(a, "App").Connect(a, a2, home).Add(a2).Build();
  auto o = State("o");
  auto overlay = AppStateLayerBuilder::New(o, "Overlay").Build();
  machine->AddLayers({overlay, app});
  machine->Start().Forget();
  machine->PushLayer(overlay).Forget();
  Frames(3);
  // a is suspended under the overlay but is ticked on the same three frames as o.
  EXPECT_EQ(a->ticks, 3);
  EXPECT_EQ(o->ticks, 3);
  FireOnNextFrame(home);
  EXPECT_THAT(StackNames(), ElementsAre("App"));
  EXPECT_EQ(machine->CurrentState(), a2.get());
}

TEST_F(AppStateMachineTest, RemovingALayerBelowTheTopKeepsItOnTheStackAndReachable) {
  auto [a, a2] = States("a", "a2");
  auto go = Trigger("go");
  auto app = AppStateLayerBuilder::New(a, "App").Connect(a, a2, go).Add(a2).Build();
  auto overlay = AppStateLayerBuilder::New(State("o"), "Overlay").Build();
  machine->AddLayers({overlay, app});
  machine->Start().Forget();
  machine->PushLayer(overlay).Forget();
  machine->RemoveLayer(app).Forget();
  // RemoveLayer takes app out of the registry, which goes from 2 to 1, but app stays on the stack
  // because it is not the top layer, and go still works on it.
  EXPECT_EQ(machine->Layers().size(), 1u);
  EXPECT_THAT(StackNames(), ElementsAre("App", "Overlay"));
  FireOnNextFrame(go);
  EXPECT_THAT(StackNames(), ElementsAre("App"));
  EXPECT_EQ(machine->CurrentState(), a2.get());
}

TEST_F(AppStateMachineTest, AFailingEnterFaultsTheRequestWithoutStateChanged) {
  std::vector<std::string> failures;
  // Nobody awaits the request a trigger raises, so its exception ends up in this handler. It can
  // be read only by rethrowing it.
  const auto previous = engine::SetUnobservedExceptionHandler([&](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      failures.push_back(e.what());
    }
  });
  auto [s, t] = States("s", "t");
  t->failEnter = true;
  auto go = Trigger("go");
  machine->AddLayers({AppStateLayerBuilder::New(s, "L").Connect(s, t, go).Add(t).Build()});
  machine->Start().Forget();
  int changed = 0;
  auto sub = machine->StateChanged.Subscribe([&] { ++changed; });
  FireOnNextFrame(go);
  // The handler refers to the local failures, so the previous one goes back in before the test
  // ends.
  engine::SetUnobservedExceptionHandler(previous);
  EXPECT_THAT(failures, ElementsAre("t failed to enter"));
  EXPECT_EQ(changed, 0);
  // The switch is not undone: t stays current even though its Enter failed.
  EXPECT_EQ(machine->CurrentState(), t.get());
}

}  // namespace
}  // namespace flow::testing
