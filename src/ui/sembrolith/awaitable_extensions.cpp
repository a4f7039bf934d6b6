/*
 * Wraps event-driven UI operations in tasks. Each wait rests on one completion source that several
 * parties may finish: the completion event, the end of the play, or the owner's destruction. The
 * first to arrive decides the outcome and the later Try calls do nothing. Sequence and toggle
 * calls share one wait, while interactivity has only its event to go by.
 */
#include "ui/sembrolith/awaitable_extensions.h"

#include "engine/async/completion_source.h"
#include "engine/runtime/game_object.h"

namespace CalMorren::Sembrolith {
namespace {

// Takes both arguments by value because it is left running on its own and may outlast the wait
// that started it.
engine::Task<> Relay(engine::Task<> done, engine::TaskCompletionSource<> finished) {
  co_await done;
  finished.TrySetResult();
}

// Waits for the play's end or the sequence's next Complete; cancelled if
// `owner` is destroyed first.
engine::Task<> AwaitPlay(Sequence& sequence, engine::Task<> done, const engine::Object* owner) {
  engine::TaskCompletionSource<> finished;
  // The play has already been started here, so a Complete raised during that call is missed; the
  // relay of `done` still ends the wait.
  engine::Subscription completed = sequence.Complete().Subscribe([finished] { finished.TrySetResult(); });
  engine::CancellationRegistration destroyed;
  if (owner != nullptr)
    destroyed = owner->destroyCancellationToken().Register([finished] { finished.TrySetCanceled(); });
  Relay(std::move(done), finished).Forget();
  co_await finished.GetTask();
}

}  // namespace

engine::Task<> SequenceExtensions::PlayAsync(Sequence& sequence, VisualObject* visualObject, bool instant,
                                             bool interrupt, bool fireEvents) {
  if (sequence.Empty()) co_return;
  sequence.Play(visualObject, instant, interrupt, fireEvents);
  co_await AwaitPlay(sequence, sequence.LastPlay(), visualObject);
}

engine::Task<> ScreenExtensions::OpenAsync(UI::Components::Screen& screen, bool instant) {
  return SequenceExtensions::PlayAsync(screen.opened, screen.VisualObject(), instant, false, true);
}

engine::Task<> ScreenExtensions::CloseAsync(UI::Components::Screen& screen, bool instant) {
  return SequenceExtensions::PlayAsync(screen.closed, screen.VisualObject(), instant, false, true);
}

engine::Task<> ToggleExtensions::SetToggleAsync(UI::Components::Toggle& toggle, bool value, bool instant,
                                                bool interrupt, bool fireEvents) {
  // The sequence depends on the target value, and its emptiness is noted before the toggle
  // changes. An empty one still switches the toggle but leaves no play to wait for.
  Sequence& sequence = toggle.SequenceFor(value);
  const bool empty = sequence.Empty();
  toggle.SetToggle(value, instant, interrupt, fireEvents);
  if (empty) co_return;
  co_await AwaitPlay(sequence, sequence.LastPlay(), toggle.VisualObject());
}

engine::Task<> ToggleExtensions::SetIsOnWithoutNotifyAsync(UI::Components::Toggle& toggle, bool value, bool instant,
                                                           bool interrupt) {
  return SetToggleAsync(toggle, value, instant, interrupt, false);
}

engine::Task<> InteractiveExtensions::SetInteractiveAsync(UI::IInteractive& component, bool value, bool instant) {
  engine::TaskCompletionSource<> finished;
  // Subscribed before SetInteractive is called, so an event raised inside that call is caught; no
  // play task exists here to fall back on.
  engine::Subscription completed =
      component.SetInteractiveComplete().Subscribe([finished](UI::IInteractive&, bool) { finished.TrySetResult(); });
  engine::CancellationRegistration destroyed;
  // A component that is not an engine object has no destruction token, so its wait ends through
  // the event alone.
  if (const auto* object = dynamic_cast<const engine::Object*>(&component))
    destroyed = object->destroyCancellationToken().Register([finished] { finished.TrySetCanceled(); });
  component.SetInteractive(value, instant);
  co_await finished.GetTask();
}

}  // namespace CalMorren::Sembrolith
