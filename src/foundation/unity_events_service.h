#pragma once

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "foundation/date_time.h"
#include "foundation/unity_events_listener.h"
#include "foundation/utc_clock.h"

namespace foundation {

class IUnityEventsService : public engine::di::IInitializable, public engine::IDisposable {
 public:
  virtual engine::Event<>& EachSecond() = 0;
  virtual engine::Event<>& EachFrame() = 0;
  virtual engine::Event<bool>& ApplicationPausedChanged() = 0;
  virtual engine::Event<>& ApplicationPauseButtonPressed() = 0;
  virtual engine::Event<bool>& ApplicationFocusChanged() = 0;
};

// The game's frame, second, pause, focus and back-key events. EachSecond
// follows the wall clock: at most once per frame, on the first frame at
// least a second after the last one (so 0.6 s frames give one per 1.2 s).
class UnityEventsService final : public IUnityEventsService {
 public:
  explicit UnityEventsService(UtcClock utc_now = SystemUtcClock()) : utc_now_(std::move(utc_now)) {}
  ~UnityEventsService() override { Dispose(); }
  UnityEventsService(const UnityEventsService&) = delete;
  UnityEventsService& operator=(const UnityEventsService&) = delete;

  engine::Event<>& EachSecond() override { return each_second_; }
  engine::Event<>& EachFrame() override { return each_frame_; }
  engine::Event<bool>& ApplicationPausedChanged() override { return application_paused_changed_; }
  engine::Event<>& ApplicationPauseButtonPressed() override { return application_pause_button_pressed_; }
  engine::Event<bool>& ApplicationFocusChanged() override { return application_focus_changed_; }

  // Finds the scene's listener or makes a persistent "UnityEventsListener"
  // object, then listens to it.
  void Initialize() override;
  // Stops listening and drops the frame and second subscribers; the pause,
  // focus and back-key subscribers stay.
  void Dispose() override;

  [[nodiscard]] UnityEventsListener* listener() const { return listener_.get(); }

 private:
  void CreateUnityEventsListener();
  void Tick();

  engine::Event<bool> application_focus_changed_;
  engine::Event<bool> application_paused_changed_;
  engine::Event<> application_pause_button_pressed_;
  engine::Event<> each_second_;
  engine::Event<> each_frame_;
  engine::ObjectRef<UnityEventsListener> listener_;
  Calmorren::DateTime last_timed_tick_time_ = Calmorren::DateTime::MinValue();
  Calmorren::TimeSpan each_second_time_delta_ = std::chrono::seconds(1);
  UtcClock utc_now_;
  engine::Subscription pause_, back_, focus_, tick_;
};

}  // namespace foundation
