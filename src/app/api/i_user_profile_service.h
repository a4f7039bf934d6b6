#pragma once

#include "app/api/user_profile.h"
#include "engine/runtime/event.h"

namespace app {

// The stored profile of the player.
class IUserProfileService {
 public:
  virtual ~IUserProfileService() = default;
  // Raised after every SetCurrentUserProfile, with the profile set.
  engine::Event<const UserProfile&> UserProfileUpdated;
  [[nodiscard]] virtual UserProfile GetCurrentUserProfile() = 0;
  virtual void SetCurrentUserProfile(const UserProfile& profile) = 0;
};

}  // namespace app
