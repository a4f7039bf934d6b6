#pragma once

#include <cstdint>

#include "engine/android/android_java_class.h"
#include "foundation/unity_events_service.h"
#include "foundation/utc_clock.h"

namespace foundation {

// The device's uptime in whole seconds: a clock the user cannot set.
class GameClockService {
 public:
  GameClockService();

  [[nodiscard]] std::int32_t GetElapsedRealtimeInSeconds() const;

 private:
  engine::android::AndroidJavaClass system_clock_;
};

// Play time that stands still while the application is paused.
class GameLengthService {
 public:
  explicit GameLengthService(IUnityEventsService& events, UtcClock utc_now = SystemUtcClock());
  GameLengthService(const GameLengthService&) = delete;
  GameLengthService& operator=(const GameLengthService&) = delete;

  void StartGameTimer();
  [[nodiscard]] float GetCurrentGameLength() const;

  float AccumulatedGameLength = 0;
  Calmorren::DateTime CurrentGameSessionStartTime = Calmorren::DateTime::MinValue();

 private:
  void OnPauseChanged(bool paused);

  IUnityEventsService& events_;
  UtcClock utc_now_;
  engine::Subscription pause_subscription_;
};

}  // namespace foundation
