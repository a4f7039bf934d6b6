/*
 * Checks that state machine behaviours hear states being entered and left, and that each animator
 * gets its own set. The graph holds factories rather than behaviours; giving it to an animator
 * runs them, and the Recorder each one makes appends lines to a log shared by the whole test.
 */
#include "engine/animation/state_machine_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// Writes "<tag>:enter:<state>" and "<tag>:exit:<state>" lines.
class Recorder final : public StateMachineBehaviour {
 public:
  // The log is borrowed, so it has to outlive the animators that hold a recorder.
  Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
    log_->push_back(tag_ + ":enter:" + state.name);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
    log_->push_back(tag_ + ":exit:" + state.name);
  }

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

// Idle --Go--> Open --end (0.5 s)--> Shown; Open and Shown carry a recorder.
std::shared_ptr<AnimatorController> Graph(std::vector<std::string>* log, int* made) {
  auto graph = std::make_shared<AnimatorController>();
  const int layer = graph->AddLayer("Base");
  graph->AddState(layer, "Idle");
  graph->AddState(layer, "Open", std::make_shared<AnimationClip>("Open", 0.5f));
  graph->AddState(layer, "Shown");
  graph->AddTransition(layer, "Idle", "Open", "Go");
  graph->AddTransition(layer, "Open", "Shown");
  for (const char* state : {"Open", "Shown"}) {
    graph->AddBehaviour(layer, state, [log, made] {
      // Runs once per state for each animator, so the number in the tag tells who logged: r1 and
      // r2 are Open and Shown of the first animator, r3 and r4 those of the second.
      ++*made;
      return std::make_unique<Recorder>(log, "r" + std::to_string(*made));
    });
  }
  return graph;
}

TEST(StateMachineBehaviourTest, HearsStatesEnteredAndLeftInOrder) {
  PlayerLoop loop;
  std::vector<std::string> log;
  int made = 0;
  Animator animator;
  animator.set_controller(Graph(&log, &made));
  EXPECT_EQ(made, 2);
  animator.SetTrigger("Go");
  animator.Advance(0.1f);
  // 0.5 s is the whole length of Open, so this reaches its end and goes on to Shown. Idle has no
  // recorder, so leaving it adds no line.
  animator.Advance(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"r1:enter:Open", "r1:exit:Open", "r2:enter:Shown"}));
  EXPECT_EQ(animator.GetBehaviours<Recorder>().size(), 2u);
}

TEST(StateMachineBehaviourTest, EachAnimatorMakesItsOwnBehaviours) {
  PlayerLoop loop;
  loop.Service<World>();
  std::vector<std::string> log;
  int made = 0;
  const auto graph = Graph(&log, &made);
  Animator& first = GameObject::Create("A")->AddComponent<Animator>();
  first.set_controller(graph);
  // Copying runs the factories again for the copy, so the count goes from 2 to 4, and it logs
  // nothing by itself.
  Animator& second = GameObject::Create("B")->AddComponent<Animator>(first);
  EXPECT_EQ(made, 4);
  for (Recorder* mine : first.GetBehaviours<Recorder>())
    for (Recorder* theirs : second.GetBehaviours<Recorder>()) EXPECT_NE(mine, theirs);
  second.Play("Shown");
  EXPECT_EQ(log, (std::vector<std::string>{"r4:enter:Shown"}));
}

}  // namespace
}  // namespace engine
