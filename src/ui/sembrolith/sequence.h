#pragma once

#include <memory>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "ui/sembrolith/transition_data.h"

namespace CalMorren::Sembrolith {

class VisualObject;

// An authored list of steps a component plays on its visual object. A play
// queues a start callback and a complete callback (both on the group of the
// last entry's state) around the entries; they set IsPlaying and, when
// events are fired, raise Start and Complete from the object's later ticks.
// Plays on several objects share the flag and the events.
class Sequence final {
 public:
  Sequence() = default;
  explicit Sequence(std::vector<std::shared_ptr<const TransitionData>> transitionData)
      : transitionData(std::move(transitionData)) {}
  // A copy has the entries, not the flag or the listeners.
  Sequence(const Sequence& other) : transitionData(other.transitionData) {}
  Sequence& operator=(const Sequence& other) {
    transitionData = other.transitionData;
    return *this;
  }

  std::vector<std::shared_ptr<const TransitionData>> transitionData;

  [[nodiscard]] bool Empty() const { return transitionData.empty(); }
  [[nodiscard]] bool IsPlaying() const { return shared_->isPlaying; }
  engine::Event<>& Start() { return shared_->start; }
  engine::Event<>& Complete() { return shared_->complete; }
  // Completes when the latest play's complete callback has run (with or
  // without events) or has been dropped unrun (an interrupt, the object
  // destroyed); complete at once when nothing was played.
  [[nodiscard]] engine::Task<> LastPlay() const { return shared_->lastPlay; }

  // Nothing for an empty sequence; otherwise the object must be initialised
  // (std::logic_error) and every entry's state must be on it
  // (std::out_of_range, the entries before it stay queued).
  void Play(VisualObject* visualObject, bool instant, bool interrupt, bool fireEvents);
  // Each entry begins only after the previous one's group has finished it.
  void PlaySequentially(VisualObject* visualObject, bool instant, bool interrupt, bool fireEvents);
  // Finishes everything queued on the object, not only this sequence.
  static void Skip(VisualObject& visualObject);
  void Validate(const VisualObject& /*visualObject*/) const {}

 private:
  struct Shared {
    bool isPlaying = false;
    engine::Event<> start;
    engine::Event<> complete;
    engine::Task<> lastPlay = engine::Task<>::CompletedTask();
  };
  using Entries = std::vector<std::shared_ptr<const TransitionData>>;

  static void QueueStart(const std::shared_ptr<Shared>& shared, const std::string& id, VisualObject& visualObject,
                         bool interrupt, bool fireEvents);
  static void QueueComplete(const std::shared_ptr<Shared>& shared, const std::string& id, VisualObject& visualObject,
                            bool fireEvents, engine::TaskCompletionSource<> finished);
  static void QueueStep(const std::shared_ptr<Shared>& shared, Entries entries, std::size_t index,
                        VisualObject& visualObject, bool instant, bool fireEvents,
                        engine::TaskCompletionSource<> finished);
  engine::TaskCompletionSource<> NewPlay();
  void CheckTarget(const VisualObject* visualObject) const;

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace CalMorren::Sembrolith
