/*
 * Provides the shared setup for tests of the app state machine: states that log their calls, a
 * ticker that drives the machine, and a fixture tying both to a player loop. The container in the
 * fixture registers the ticker as an entry point, so stepping frames advances the machine. States
 * made by one fixture append to one journal, which lets a test check the order of calls across
 * several states.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/awaitables.h"
#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "flow/api/app_state.h"
#include "flow/app_state_layer_builder.h"
#include "flow/app_state_machine.h"

namespace flow::testing {

using Journal = std::vector<std::string>;

// Records every call; Load, Enter and Exit can take frames.
class ProbeState final : public AppState {
 public:
  ProbeState(std::string name, std::shared_ptr<Journal> journal)
      : name_(std::move(name)), journal_(std::move(journal)) {}

  // The note is written before the wait, so a journal line marks the start of a call and not its
  // end.
  engine::Task<> Load() override {
    Note("Load");
    co_await engine::DelayFrames(loadFrames);
  }
  // The order is note, callback, wait, then failure. With enterFrames at 2 and failEnter set, the
  // callback runs at once and the exception comes after the two-frame delay.
  engine::Task<> Enter() override {
    Note("Enter");
    if (onEnter) onEnter();
    co_await engine::DelayFrames(enterFrames);
    if (failEnter) throw std::runtime_error(name_ + " failed to enter");
  }
  // Ticks are counted and not journaled, so the journal does not grow with the number of frames
  // stepped.
  void Tick(float) override { ++ticks; }
  void Suspend() override { Note("Suspend"); }
  void Resume() override { Note("Resume"); }
  engine::Task<> Exit() override {
    Note("Exit");
    co_await engine::DelayFrames(exitFrames);
  }
  engine::Task<> Unload() override {
    Note("Unload");
    return engine::Task<>::CompletedTask();
  }

  int loadFrames = 0;
  int enterFrames = 0;
  int exitFrames = 0;
  bool failEnter = false;
  int ticks = 0;
  // May stay empty. It runs inside Enter before the delay, so a test can act while the transition
  // is still under way.
  std::function<void()> onEnter;

 private:
  void Note(const char* what) { journal_->push_back(name_ + "." + what); }

  std::string name_;
  std::shared_ptr<Journal> journal_;
};

// Ticks the machine from the container's tickable entry point, as the
// application's composer does.
class MachineTicker final : public engine::di::ITickable {
 public:
  explicit MachineTicker(std::shared_ptr<AppStateMachine> machine) : machine_(std::move(machine)) {}
  void Tick() override { machine_->Tick(static_cast<float>(engine::PlayerLoop::Current().time().delta_time())); }

 private:
  std::shared_ptr<AppStateMachine> machine_;
};

class FlowFixture : public ::testing::Test {
 protected:
  // The machine is a member with an initializer, so it already exists when this body registers it.
  // The container then hands that same instance to the ticker, and tests can inspect it directly.
  FlowFixture() {
    loop_.Service<engine::World>();
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(machine);
    builder.RegisterEntryPoint<MachineTicker, AppStateMachine>();
    scope_ = builder.Build("flow test");
  }
  // Disposing in the destructor body ends the scope while the loop and the machine still exist, as
  // members are destroyed after the body.
  ~FlowFixture() override { scope_->Dispose(); }

  std::shared_ptr<ProbeState> State(const std::string& name) { return std::make_shared<ProbeState>(name, journal); }
  static std::shared_ptr<AppStateTrigger> Trigger(const std::string& name) {
    return std::make_shared<AppStateTrigger>(name);
  }
  // The array size follows the argument count, so States("A", "B") can be unpacked into two names
  // by a structured binding.
  template <class... Names>
  std::array<std::shared_ptr<ProbeState>, sizeof...(Names)> States(const Names&... names) {
    return {State(names)...};
  }
  template <class... Names>
  static std::array<std::shared_ptr<AppStateTrigger>, sizeof...(Names)> Triggers(const Names&... names) {
    return {Trigger(names)...};
  }
  void Frames(int count = 1) { loop_.StepFrames(count, 1.0 / 60.0); }
  // Fires in the Input phase of the next frame, as a tap would.
  void FireOnNextFrame(const std::shared_ptr<AppStateTrigger>& trigger) {
    // The handler needs its own id to remove itself, but Add returns that id only after taking the
    // handler. The shared slot is captured first and filled afterwards, before the frame runs.
    // Removing the handler makes the trigger fire once.
    const auto id = std::make_shared<engine::PlayerLoop::HandlerId>();
    *id = loop_.Add(engine::LoopPhase::Input, [this, trigger, id] {
      trigger->Fire();
      loop_.Remove(*id);
    });
    Frames();
  }
  std::vector<std::string> StackNames() const {
    std::vector<std::string> out;
    for (const AppStateLayer* layer : machine->ActiveLayers()) out.push_back(layer->DisplayName());
    return out;
  }
  // Journal lines since the last call.
  Journal Take() { return std::exchange(*journal, {}); }

  // Declared first so that it is destroyed last, after the scope and the machine.
  engine::PlayerLoop loop_;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<AppStateMachine> machine = std::make_shared<AppStateMachine>();
  std::shared_ptr<engine::di::LifetimeScope> scope_;
};

}  // namespace flow::testing
