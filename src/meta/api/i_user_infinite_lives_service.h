#pragma once

#include "engine/runtime/event.h"

namespace meta {

// A period in which levels cost no life.
class IUserInfiniteLivesService {
 public:
  virtual ~IUserInfiniteLivesService() = default;
  // Raised each second while a period counts down.
  engine::Event<> InfiniteLivesRemainingTimeChanged;
  [[nodiscard]] virtual bool InfiniteLivesActive() const = 0;
  // Seconds; 0 or less when no period runs.
  [[nodiscard]] virtual int InfiniteLivesRemainingTime() const = 0;
  // The developer menu's override: infinite lives for `secondsOffset` seconds
  // from now.
  virtual void DebugForceInfiniteLivesStartTime(int secondsOffset) = 0;
};

}  // namespace meta
