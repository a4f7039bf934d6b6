#pragma once

#include <memory>

#include "app/api/i_user_profile_service.h"
#include "foundation/data_source.h"

namespace meta::services {

// The player's name and portrait, read from their source on every call;
// listeners hear of each profile set.
class UserProfileService final : public app::IUserProfileService {
 public:
  explicit UserProfileService(std::shared_ptr<Calmorren::Data::IDataSource<app::UserProfile>> profile)
      : profile_(std::move(profile)) {}

  // The source's default (a profile made once per run) while none is stored.
  [[nodiscard]] app::UserProfile GetCurrentUserProfile() override;
  void SetCurrentUserProfile(const app::UserProfile& profile) override;

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<app::UserProfile>> profile_;
};

}  // namespace meta::services
