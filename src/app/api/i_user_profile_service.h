#pragma once

#include "app/api/user_profile.h"

namespace app {

// The stored profile of the player.
class IUserProfileService {
 public:
  virtual ~IUserProfileService() = default;
  [[nodiscard]] virtual UserProfile GetCurrentUserProfile() = 0;
  virtual void SetCurrentUserProfile(const UserProfile& profile) = 0;
};

}  // namespace app
