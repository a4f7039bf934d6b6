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
};

}  // namespace meta
