#pragma once

#include <cstdint>

#include "engine/runtime/event.h"
#include "foundation/date_time.h"

namespace Calmorren::Sessions {

// The player's numbered play sessions: a session starts with the app or on
// a return after more than kSessionTimeoutSeconds away; a shorter absence is
// a break within it.
class ISessionInfoProvider {
 public:
  virtual ~ISessionInfoProvider() = default;
  virtual engine::Event<>& SessionStarted() = 0;
  virtual engine::Event<>& SessionEnded() = 0;
  virtual engine::Event<>& SessionResumed() = 0;
  [[nodiscard]] virtual std::int32_t SessionId() const = 0;
  [[nodiscard]] virtual DateTime SessionStartTime() const = 0;
  [[nodiscard]] virtual TimeSpan SessionDuration() const = 0;
  [[nodiscard]] virtual TimeSpan SessionLastBreakDuration() const = 0;
  [[nodiscard]] virtual TimeSpan SessionTotalBreakDuration() const = 0;
  // Ended sessions plus the running one.
  [[nodiscard]] virtual TimeSpan LifetimeSessionDuration() const = 0;
  // Breaks of ended sessions only.
  [[nodiscard]] virtual TimeSpan LifetimeSessionBreakDuration() const = 0;
};

class ISessionService : public virtual ISessionInfoProvider {
 public:
  static constexpr double kSessionTimeoutSeconds = 300;
  static constexpr float kSaveIntervalSeconds = 1;
  virtual void Initialize() = 0;
  virtual void StartNewSession() = 0;
};

}  // namespace Calmorren::Sessions
