/*
 * Reads and writes the player's profile through a data source, with a default profile when a load
 * gives no result.
 */
#include "meta/services/user_profile_service.h"

namespace meta::services {

app::UserProfile UserProfileService::GetCurrentUserProfile() {
  return profile_->Load().Result.value_or(app::UserProfile{});
}

void UserProfileService::SetCurrentUserProfile(const app::UserProfile& profile) {
  if (auto* writable = dynamic_cast<Calmorren::Data::IMutableDataSource<app::UserProfile>*>(profile_.get()))
    Calmorren::Data::LogIfSaveFailed(writable->Save(profile), "User profile");
  // Raised even when nothing was saved, so listeners can hold a newer profile than the source
  // does.
  UserProfileUpdated.Raise(profile);
}

}  // namespace meta::services
