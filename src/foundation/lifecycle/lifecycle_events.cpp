/*
 * Raises an event with the frame time on each engine update, and lets callers await an engine wait
 * through a completion source.
 */
#include "foundation/lifecycle/lifecycle_events.h"

#include "engine/async/completion_source.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::AppLifecycle {
namespace {

// Both arguments are taken by value, so the coroutine frame keeps them alive until the wait has
// finished.
engine::Task<> WaitOnce(YieldInstruction instruction, engine::TaskCompletionSource<bool> source) {
  co_await instruction();
  source.TrySetResult(true);
}

}  // namespace

void LifecycleEvents::Update() {
  updateEvent_.Raise(static_cast<float>(engine::PlayerLoop::Current().time().delta_time()));
}

engine::Task<> LifecycleEvents::AsyncYieldInstruction(YieldInstruction yieldInstruction) {
  engine::TaskCompletionSource<bool> source;
  WaitOnce(std::move(yieldInstruction), source).Forget();
  const engine::Task<bool> done = source.GetTask();
  co_await done;
}

}  // namespace Calmorren::AppLifecycle
