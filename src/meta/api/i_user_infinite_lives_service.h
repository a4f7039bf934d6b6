#pragma once

namespace meta {

// The period during which levels cost no life.
class IUserInfiniteLivesService {
 public:
  virtual ~IUserInfiniteLivesService() = default;
  [[nodiscard]] virtual bool InfiniteLivesActive() const = 0;
};

}  // namespace meta
