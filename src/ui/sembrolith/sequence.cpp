/*
 * Plays a list of entries by queueing them on a visual object between a start and a complete
 * callback. Play queues all entries at once, while PlaySequentially queues one and lets a callback
 * behind it queue the next. The callbacks reach the sequence's flag and events through a weak
 * pointer, and a guard ends the play's task when a callback is dropped.
 */
#include "ui/sembrolith/sequence.h"

#include <stdexcept>

#include "engine/runtime/object_ref.h"
#include "ui/sembrolith/visual_object.h"

namespace CalMorren::Sembrolith {
namespace {

// Finishes a play's completion when the callback holding it goes unrun.
struct DropGuard {
  explicit DropGuard(engine::TaskCompletionSource<> finished) : finished(std::move(finished)) {}
  DropGuard(const DropGuard&) = delete;
  DropGuard& operator=(const DropGuard&) = delete;
  engine::TaskCompletionSource<> finished;
  bool handedOn = false;  // a step callback passed it to the next step
  // Runs when the last copy of the callback is gone, so clearing a queue still ends the task;
  // after a normal run the result is already set and this changes nothing.
  ~DropGuard() {
    if (!handedOn) finished.TrySetResult();
  }
};

}  // namespace

void Sequence::CheckTarget(const VisualObject* visualObject) const {
  if (visualObject == nullptr || !visualObject->IsInitialized())
    throw std::logic_error("[Sembrolith] a sequence can play only on an initialised visual object");
}

engine::TaskCompletionSource<> Sequence::NewPlay() {
  engine::TaskCompletionSource<> finished;
  // Replaces the task that LastPlay gives out; one fetched earlier still belongs to its own play.
  shared_->lastPlay = finished.GetTask();
  return finished;
}

void Sequence::QueueStart(const std::shared_ptr<Shared>& shared, const std::string& id, VisualObject& visualObject,
                          bool interrupt, bool fireEvents) {
  // This callback alone carries `interrupt`. It is queued ahead of the entries, so an interrupt
  // hits earlier work and not this play's own.
  visualObject.AddCallback(TransitionCallback::Data(id,
                                                    [weak = std::weak_ptr<Shared>(shared), fireEvents] {
                                                      if (const auto alive = weak.lock()) {
                                                        // Set before the event, so listeners already see
                                                        // IsPlaying as true.
                                                        alive->isPlaying = true;
                                                        if (fireEvents) alive->start.Raise();
                                                      }
                                                    }),
                           interrupt);
}

void Sequence::QueueComplete(const std::shared_ptr<Shared>& shared, const std::string& id, VisualObject& visualObject,
                             bool fireEvents, engine::TaskCompletionSource<> finished) {
  // The guard cannot be copied, so all copies of the callback share one.
  auto guard = std::make_shared<DropGuard>(finished);
  visualObject.AddCallback(TransitionCallback::Data(id,
                                                    [weak = std::weak_ptr<Shared>(shared), fireEvents, guard] {
                                                      if (const auto alive = weak.lock()) {
                                                        alive->isPlaying = false;
                                                        if (fireEvents) alive->complete.Raise();
                                                      }
                                                      // Comes after the listeners, and also when the
                                                      // sequence is gone, so whoever waits for the task is
                                                      // released either way.
                                                      guard->finished.TrySetResult();
                                                    }),
                           false);
}

void Sequence::Play(VisualObject* visualObject, bool instant, bool interrupt, bool fireEvents) {
  if (Empty()) return;
  CheckTarget(visualObject);
  const std::string& last = transitionData.back()->Id();
  QueueStart(shared_, last, *visualObject, interrupt, fireEvents);
  for (const auto& entry : transitionData) entry->Queue(*visualObject, instant);
  // NewPlay is called only once the entries are queued: if one of them throws, LastPlay still
  // gives the previous play's task.
  QueueComplete(shared_, last, *visualObject, fireEvents, NewPlay());
}

void Sequence::PlaySequentially(VisualObject* visualObject, bool instant, bool interrupt, bool fireEvents) {
  if (Empty()) return;
  CheckTarget(visualObject);
  QueueStart(shared_, transitionData.back()->Id(), *visualObject, interrupt, fireEvents);
  QueueStep(shared_, transitionData, 0, *visualObject, instant, fireEvents, NewPlay());
}

void Sequence::QueueStep(const std::shared_ptr<Shared>& shared, Entries entries, std::size_t index,
                         VisualObject& visualObject, bool instant, bool fireEvents,
                         engine::TaskCompletionSource<> finished) {
  // With two entries, step 0 and step 1 each queue an entry and a callback; step 2 equals the size
  // and queues the completion instead.
  if (index == entries.size()) {
    QueueComplete(shared, entries.back()->Id(), visualObject, fireEvents, std::move(finished));
    return;
  }
  const TransitionData& entry = *entries[index];
  entry.Queue(visualObject, instant);
  auto guard = std::make_shared<DropGuard>(finished);
  // The callback holds its own copy of the entry list, so later edits to the sequence do not alter
  // a running play.
  visualObject.AddCallback(
      TransitionCallback::Data(entry.Id(),
                               [weak = std::weak_ptr<Shared>(shared), entries, index,
                                target = engine::ObjectRef<VisualObject>(&visualObject), instant, fireEvents, guard] {
                                 const auto alive = weak.lock();
                                 // The next step takes over the task with a guard of its own;
                                 // without this flag the old guard would end the task too early.
                                 // If the sequence or the object is gone, the flag stays false and
                                 // the guard ends the play here.
                                 guard->handedOn = alive && target;
                                 if (alive && target)
                                   QueueStep(alive, entries, index + 1, *target, instant, fireEvents, guard->finished);
                               }),
      false);
}

void Sequence::Skip(VisualObject& visualObject) { visualObject.Skip(); }

}  // namespace CalMorren::Sembrolith
