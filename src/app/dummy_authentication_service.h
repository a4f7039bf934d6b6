#pragma once

#include "app/api/i_authentication_service.h"

namespace app {

// No sign-in on this build: always answers no, at once.
class DummyAuthenticationService final : public IAuthenticationService {
 public:
  engine::Task<bool> AuthenticateAsync() override { return engine::Task<bool>::FromResult(false); }
};

}  // namespace app
