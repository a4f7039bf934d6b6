/*
 * Runs the profile service over a file-backed source and checks the generated first profile, the
 * announcement of a change and what a later run reads back. A run is imitated by a new source on
 * the same file path, so whatever passes between runs goes through the file.
 */
#include "meta/services/user_profile_service.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "app/api/data_constants.h"
#include "foundation/persistent_data_source.h"
#include "meta/economy/economy_fixture.h"

namespace meta::services {
namespace {

class UserProfileServiceTest : public meta::testing::PersistentFolderTest {
 protected:
  // The composition root makes the default once per run, with the source.
  static std::shared_ptr<Calmorren::Data::PersistentDataSource<app::UserProfile>> NewRun() {
    return std::make_shared<Calmorren::Data::PersistentDataSource<app::UserProfile>>(
        app::DataConstants::UserProfileDataPath, app::DataConstants::DefaultUserProfile());
  }
};

TEST_F(UserProfileServiceTest, FirstRunGivesTheDefaultPortraitAndAStableName) {
  UserProfileService service(NewRun());
  const app::UserProfile first = service.GetCurrentUserProfile();
  EXPECT_EQ(first.portraitId, "PortraitDefault");
  EXPECT_TRUE(std::regex_match(first.name, std::regex("PLAYER_[0-9]+"))) << first.name;
  // A second read has to return the same generated name, not a new number.
  EXPECT_EQ(service.GetCurrentUserProfile(), first);
}

TEST_F(UserProfileServiceTest, SetProfileIsStoredAndHeardBySubscribers) {
  UserProfileService service(NewRun());
  std::vector<app::UserProfile> heard;
  const auto a = service.UserProfileUpdated.Subscribe([&](const app::UserProfile& p) { heard.push_back(p); });
  const auto b = service.UserProfileUpdated.Subscribe([&](const app::UserProfile& p) { heard.push_back(p); });
  const app::UserProfile edited{"Mira", "Portrait3"};
  service.SetCurrentUserProfile(edited);
  EXPECT_EQ(service.GetCurrentUserProfile(), edited);
  EXPECT_EQ(heard, (std::vector<app::UserProfile>{edited, edited}));
  // A fresh source brings its own default, so getting the edited profile back shows that it was
  // read from the file.
  EXPECT_EQ(UserProfileService(NewRun()).GetCurrentUserProfile(), edited) << "kept for the next run";
}

}  // namespace
}  // namespace meta::services
