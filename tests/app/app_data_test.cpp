/*
 * Checks the data sources that GameDataInstaller registers by resolving them per record type from
 * a container built over a temporary data folder. Results are compared with the expected defaults
 * or with the text written to disk. Saved records are then read back through a second container
 * over the same folder, which stands for a later run. The folder has to be in place before a
 * source is resolved and has to outlive the scopes.
 */
#include <gtest/gtest.h>

#include <regex>

#include <fstream>
#include "app/api/data_constants.h"
#include "app/game_data_installer.h"
#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/prefs/scoped_data_folder.h"
#include "foundation/data_source.h"
#include "foundation/json_serializer.h"

namespace app {
namespace {

using Calmorren::Data::IDataSource;
using Calmorren::Data::IMutableDataSource;

class AppDataTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so folder_ is already in place when the installer and
  // the container do their work.
  AppDataTest() {
    engine::di::ContainerBuilder builder;
    GameDataInstaller::Install(builder);
    scope_ = builder.Build("app data");
  }
  template <class T>
  std::shared_ptr<T> Resolve() {
    return scope_->Resolve<T>();
  }
  // A file that can't be opened gives an empty string, so a wrong path shows up as a failed parse
  // or search in the test.
  [[nodiscard]] std::string FileText(const char* path) const {
    std::ifstream in(folder_.path() / path);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  engine::testing::ScopedDataFolder folder_;
  std::shared_ptr<engine::di::LifetimeScope> scope_;
};

TEST_F(AppDataTest, FirstRunGivesTheDefaults) {
  EXPECT_EQ(*Resolve<IDataSource<AppSettingsData>>()->Load().Result, (AppSettingsData{true, true, true}));
  EXPECT_EQ(*Resolve<IMutableDataSource<LastSeenProgress>>()->Load().Result, (LastSeenProgress{0, 0}));
  EXPECT_EQ(Resolve<IMutableDataSource<meta::ChaptersData>>()->Load().Result->chapterSetConfigId, 0);
  EXPECT_TRUE(
      Resolve<IMutableDataSource<analytics::UserFunnelTrackerData>>()->Load().Result->AchievedMilestones.empty());
  const auto profile = *Resolve<IDataSource<UserProfile>>()->Load().Result;
  EXPECT_EQ(profile.portraitId, "PortraitDefault");
  std::smatch number;
  // The pattern refuses leading zeros: PLAYER_0 and PLAYER_42 match, PLAYER_007 does not.
  ASSERT_TRUE(std::regex_match(profile.name, number, std::regex("PLAYER_(0|[1-9][0-9]*)"))) << profile.name;
  EXPECT_LE(std::stoi(number[1]), 10000);
}

TEST_F(AppDataTest, DefaultProfileNamesStayInRange) {
  for (int i = 0; i < 2000; ++i) {
    const std::string name = DataConstants::DefaultUserProfile().name;
    ASSERT_EQ(name.rfind("PLAYER_", 0), 0u);
    // The prefix is 7 characters long, so "PLAYER_42" leaves "42" to convert.
    const int n = std::stoi(name.substr(7));
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 10000);
  }
}

TEST_F(AppDataTest, RecordsAreSavedUnderTheirFileNames) {
  // The defaults are all true, so the two false values show that the saved record was written. The
  // true in the middle would expose a mix-up of music with either neighbour.
  ASSERT_FALSE(Resolve<IMutableDataSource<AppSettingsData>>()->Save(AppSettingsData{false, true, false}).IsError());
  const auto settings = Calmorren::Serialization::JsonSerializer::Parse(FileText("App/SettingsData.json"));
  ASSERT_TRUE(settings);
  EXPECT_EQ(*settings, (Calmorren::Serialization::Json{
                           {"sound_enabled", false}, {"music_enabled", true}, {"haptics_enabled", false}}));

  ASSERT_FALSE(Resolve<IMutableDataSource<UserProfile>>()->Save(UserProfile{"Ann", "P2"}).IsError());
  EXPECT_NE(FileText("App/UserProfile").find("\"portrait_id\""), std::string::npos);

  ASSERT_FALSE(Resolve<IMutableDataSource<LastSeenProgress>>()->Save(LastSeenProgress{4, 30}).IsError());
  EXPECT_NE(FileText("App/LastSeenProgress.json").find("\"coins_from_last_win\""), std::string::npos);

  ASSERT_FALSE(Resolve<IMutableDataSource<meta::ChaptersData>>()->Save(meta::ChaptersData{3}).IsError());
  EXPECT_NE(FileText("App/ChaptersData.json").find("\"chapter_set_config_id\""), std::string::npos);

  analytics::UserFunnelTrackerData funnel{{analytics::UserFunnel{2}, analytics::UserFunnel{5}}};
  ASSERT_FALSE(Resolve<IMutableDataSource<analytics::UserFunnelTrackerData>>()->Save(funnel).IsError());
  // Each milestone is stored as a bare number, not as an object, and this file sits at the root of
  // the folder instead of under App.
  EXPECT_EQ(*Calmorren::Serialization::JsonSerializer::Parse(FileText("Analytics_UserFunnelData")),
            (Calmorren::Serialization::Json{{"AchievedMilestones", {2, 5}}}));

  // A later run reads what was saved.
  engine::di::ContainerBuilder again;
  // The second container shares only the folder with the first, so its sources have to find the
  // values on disk.
  GameDataInstaller::Install(again);
  const auto next = again.Build("next run");
  EXPECT_EQ(next->Resolve<IDataSource<UserProfile>>()->Load().Result->name, "Ann");
  EXPECT_EQ(next->Resolve<IMutableDataSource<LastSeenProgress>>()->Load().Result->level, 4);
}

}  // namespace
}  // namespace app
