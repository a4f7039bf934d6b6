#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/runtime/clock.h"
#include "engine/runtime/event.h"
#include "engine/runtime/time.h"

namespace engine {

// The fixed phases of one frame, run in this order:
//  1. Input       – queued key and pointer events become this frame's state;
//                   pointer events are delivered to their targets.
//  2. Update      – component updates.
//  3. Tasks       – task continuations that are due (next frame, frame
//                   counts, delays, wait-until / wait-while predicates).
//  4. Tweens      – tweens and sequences advance.
//  5. LateUpdate  – component late updates.
//  6. Destroy     – objects destroyed during the frame are removed.
//  7. Render      – the frame is drawn.
//  8. EndOfFrame  – end-of-frame waits resume.
// Within a phase, handlers run by ascending order value, then by the order
// they were added.
enum class LoopPhase : int { Input, Update, Tasks, Tweens, LateUpdate, Destroy, Render, EndOfFrame };
inline constexpr int kLoopPhaseCount = 8;

// Drives everything on the main thread. The most recently constructed loop
// is the current one (PlayerLoop::Current) until it is destroyed; engine
// services that need per-loop state keep it as a loop service.
class PlayerLoop {
 public:
  using HandlerId = std::uint64_t;

  // Takes a clock to measure frames; null means a ManualClock.
  explicit PlayerLoop(std::unique_ptr<Clock> clock = nullptr);
  ~PlayerLoop();
  PlayerLoop(const PlayerLoop&) = delete;
  PlayerLoop& operator=(const PlayerLoop&) = delete;

  // The current loop; throws std::logic_error when there is none.
  static PlayerLoop& Current();
  static PlayerLoop* TryCurrent();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Clock& clock() { return *clock_; }
  // The manual clock, or null when the loop runs on another clock.
  ManualClock* manual_clock() { return manual_clock_; }

  HandlerId Add(LoopPhase phase, std::function<void()> handler, int order = 0);
  void Remove(HandlerId id);

  // Runs one frame; its delta is the clock's advance since the last frame
  // (the first frame has a delta of 0).
  void RunFrame();
  // Advances the manual clock by `delta` seconds and runs one frame.
  void StepFrame(double delta);
  // Steps `count` frames of `delta` seconds each.
  void StepFrames(int count, double delta);
  // Steps frames of `delta` until `done` returns true or `max_frames` ran;
  // returns whether `done` became true.
  bool StepUntil(const std::function<bool()>& done, int max_frames, double delta = 1.0 / 60.0);

  // The phase currently running, or -1 between frames.
  [[nodiscard]] int current_phase() const { return current_phase_; }

  // Quit: raised once when the application is asked to quit.
  void RequestQuit();
  [[nodiscard]] bool quit_requested() const { return quit_requested_; }
  Event<>& quitting() { return quitting_; }

  // Application pause and focus (the window and the OS report them).
  Event<bool>& application_pause() { return application_pause_; }
  Event<bool>& application_focus() { return application_focus_; }
  // The audio configuration changed (true: the output device changed); the
  // window raises it when a sound device comes or goes.
  Event<bool>& audio_configuration_changed() { return audio_configuration_changed_; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] bool focused() const { return focused_; }

  // A per-loop service of type T, made on first use as T(PlayerLoop&).
  // Services are destroyed in reverse order of creation, before the loop.
  template <class T>
  T& Service() {
    const std::type_index key(typeid(T));
    for (auto& entry : services_)
      if (entry.type == key) return *static_cast<T*>(entry.object.get());
    auto object = std::shared_ptr<void>(new T(*this), [](void* p) { delete static_cast<T*>(p); });
    T& ref = *static_cast<T*>(object.get());
    services_.push_back(ServiceEntry{key, std::move(object)});
    return ref;
  }
  template <class T>
  T* TryService() {
    const std::type_index key(typeid(T));
    for (auto& entry : services_)
      if (entry.type == key) return static_cast<T*>(entry.object.get());
    return nullptr;
  }

 private:
  struct Handler {
    HandlerId id;
    int order;
    // Shared, so a frame holds a running handler that removes itself at the
    // cost of a count, not a copy.
    std::shared_ptr<const std::function<void()>> fn;
  };
  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> object;
  };

  void RunPhase(int phase);

  std::unique_ptr<Clock> clock_;
  ManualClock* manual_clock_ = nullptr;
  Time time_;
  double last_clock_seconds_ = 0;
  bool started_ = false;
  std::vector<Handler> phases_[kLoopPhaseCount];
  // The ids a phase runs this frame, kept so a frame allocates nothing.
  std::vector<HandlerId> running_[kLoopPhaseCount];
  HandlerId last_handler_id_ = 0;
  int current_phase_ = -1;
  bool quit_requested_ = false;
  bool paused_ = false;
  bool focused_ = true;
  Event<> quitting_;
  Event<bool> application_pause_;
  Event<bool> application_focus_;
  Event<bool> audio_configuration_changed_;
  std::vector<ServiceEntry> services_;
  PlayerLoop* previous_ = nullptr;
};

}  // namespace engine
