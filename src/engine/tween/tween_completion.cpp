#include "engine/tween/tween_completion.h"

#include <memory>

#include "engine/async/completion_source.h"

namespace engine::tween {

Task<> AwaitCompletion(const TweenBase& tween, CancellationToken token) {
  if (!tween.IsActive()) return Task<>::CompletedTask();

  struct Wait {
    TaskCompletionSource<> source;
    CancellationRegistration registration;
    bool cancelling = false;  // the kill below must not end the wait as a success
  };
  auto wait = std::make_shared<Wait>();
  // Each side drops the other when it ends the wait: the tween's end
  // releases the registration, a cancellation kills the tween first.
  tween.core()->AddEndListener([wait] {
    if (!wait->cancelling) wait->source.TrySetResult();
    wait->registration.Dispose();
  });
  std::weak_ptr<detail::TweenCore> core = tween.core();
  Task<> task = wait->source.GetTask();
  wait->registration = token.Register([weak = std::weak_ptr<Wait>(wait), core] {
    const auto pending = weak.lock();
    if (!pending) return;
    pending->cancelling = true;
    if (const auto alive = core.lock()) TweenBase(alive).Kill();
    pending->source.TrySetCanceled();
  });
  return task;
}

}  // namespace engine::tween
