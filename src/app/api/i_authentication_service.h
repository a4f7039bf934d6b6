#pragma once

#include "engine/async/task.h"

namespace app {

class IAuthenticationService {
 public:
  virtual ~IAuthenticationService() = default;
  // Whether the player is signed in.
  virtual engine::Task<bool> AuthenticateAsync() = 0;
};

}  // namespace app
