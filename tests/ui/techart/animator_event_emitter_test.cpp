/*
 * Builds a small state graph in code, plays it through an Animator and checks that the emitter on
 * the same object passes on state entries and exits. A test calls MakeEmitter with its own log,
 * acts on emitter.Animator(), steps the loop where time has to pass, then compares the log with
 * the expected words. The log is captured by reference, so it has to be alive whenever the
 * animator changes state.
 */
#include "ui/techart/animator_event_emitter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_hash.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace CalMorren::TechArt {
namespace {

// Closed --Open--> Opening --end (0.25 s)--> Opened; Opening and Opened
// carry the behaviour.
std::shared_ptr<engine::AnimatorController> Graph() {
  auto graph = std::make_shared<engine::AnimatorController>();
  const int layer = graph->AddLayer("Base");
  graph->AddState(layer, "Closed");
  graph->AddState(layer, "Opening", std::make_shared<engine::AnimationClip>("Opening", 0.25f));
  graph->AddState(layer, "Opened");
  graph->AddTransition(layer, "", "Opening", "Open");
  graph->AddTransition(layer, "Opening", "Opened");
  // Closed gets no behaviour, so leaving it goes unreported: the first test's log starts with "in
  // Opening" and has no "out Closed".
  for (const char* state : {"Opening", "Opened"})
    graph->AddBehaviour(layer, state, [] { return std::make_unique<AnimatorStateBehaviour>(); });
  return graph;
}

class AnimatorEventEmitterTest : public ::testing::Test {
 protected:
  AnimatorEventEmitterTest() { loop_.Service<engine::World>(); }

  AnimatorEventEmitter& MakeEmitter(const char* name, std::vector<std::string>& log,
                                    const std::shared_ptr<engine::AnimatorController>& graph) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::Animator>().set_controller(graph);
    AnimatorEventEmitter& emitter = object->AddComponent<AnimatorEventEmitter>();
    subscriptions_.push_back(emitter.OnStateEntered.Subscribe([&log](int hash) { log.push_back("in " + Name(hash)); }));
    subscriptions_.push_back(emitter.OnStateExited.Subscribe([&log](int hash) { log.push_back("out " + Name(hash)); }));
    return emitter;
  }
  // Finds the state by hashing the known names and comparing, since a hash cannot be turned back
  // into text. A state added to Graph() must be added here too, or it is logged as "?".
  static std::string Name(int hash) {
    for (const char* name : {"Closed", "Opening", "Opened"})
      if (engine::AnimatorHash(name) == hash) return name;
    return "?";
  }

  engine::PlayerLoop loop_;
  std::vector<engine::Subscription> subscriptions_;
};

TEST_F(AnimatorEventEmitterTest, RelaysInTheOrderTheAnimatorReports) {
  std::vector<std::string> log;
  AnimatorEventEmitter& emitter = MakeEmitter("Popup", log, Graph());
  emitter.Animator()->SetTrigger("Open");
  // 20 frames at 1/60 s make 0.33 s, enough for the 0.25 s Opening clip to end and lead on to
  // Opened.
  loop_.StepFrames(20, 1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"in Opening", "out Opening", "in Opened"}));
}

TEST_F(AnimatorEventEmitterTest, RelaysOnlyWhileEnabledWithoutDuplicates) {
  std::vector<std::string> log;
  AnimatorEventEmitter& emitter = MakeEmitter("Popup", log, Graph());
  emitter.set_enabled(false);
  emitter.Animator()->Play("Opened");
  EXPECT_TRUE(log.empty());
  emitter.set_enabled(true);
  emitter.Animator()->SetTrigger("Open");
  // The entry into Opened made while disabled is not replayed, so the log starts with its exit.
  // Two frames are 0.03 s, too short for Opening to end and add more.
  loop_.StepFrames(2, 1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"out Opened", "in Opening"}));
}

TEST_F(AnimatorEventEmitterTest, EmittersSharingAGraphHearOnlyTheirOwnAnimator) {
  const auto graph = Graph();
  std::vector<std::string> first, second;
  AnimatorEventEmitter& a = MakeEmitter("A", first, graph);
  MakeEmitter("B", second, graph);
  // Play enters the state at once, without a frame. The graph is one shared object, so an emitter
  // that listened to the graph instead of its own animator would fill the second log as well.
  a.Animator()->Play("Opening");
  EXPECT_EQ(first, std::vector<std::string>{"in Opening"});
  EXPECT_TRUE(second.empty());
}

}  // namespace
}  // namespace CalMorren::TechArt
