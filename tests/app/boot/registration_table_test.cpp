/*
 * Starts the whole game, runs it for 400 frames, then resolves a table of types from the
 * application scope and checks that each has its expected lifetime. The lifetime helpers return
 * closures that take a scope and give back an assertion result, so a table row can hold a check as
 * plain data and All can chain several into one. A single test walks the rows in order against the
 * same live container, so objects made for an earlier row may be met again by a later one. Checks
 * that open a child scope or set a filter undo that before they return.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "analytics/api/i_game_data_counter.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "analytics/game/game_start_end_analytics_service.h"
#include "analytics/game/gameplay_analytics_data_holder.h"
#include "analytics/game/goals_analytics_helper.h"
#include "analytics/game/level_reached_analytics_config.h"
#include "analytics/game/user_funnel_tracker.h"
#include "app/api/game_camera.h"
#include "app/api/glimo_shop_trigger.h"
#include "app/api/i_app_settings_service.h"
#include "app/api/i_authentication_service.h"
#include "app/api/i_transition_screen_service.h"
#include "app/api/i_user_profile_service.h"
#include "app/api/i_version_update_service.h"
#include "app/api/i_zendesk_service.h"
#include "app/api/ui_safe_area_service.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/app_state_composer.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/scene_changer.h"
#include "app/boot/scene_commands.h"
#include "app/config_loader_tracker.h"
#include "device/api/i_haptic_service.h"
#include "device/audio/audio_service.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/game_clock_service.h"
#include "foundation/game_utilities.h"
#include "foundation/inventory/inventory.h"
#include "foundation/network/network_state_provider.h"
#include "foundation/player_prefs_host.h"
#include "foundation/pools/i_game_object_pool_service.h"
#include "foundation/unity_events_service.h"
#include "devtools/api/i_debug_service.h"
#include "level/api/goal_win_condition.h"
#include "level/api/i_chapter_service.h"
#include "level/api/i_level_loader.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_random_mode_service.h"
#include "level/api/i_seed_service.h"
#include "level/api/i_tutorial_service.h"
#include "level/level_end_conditions.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_level_win_settlement.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"
#include "meta/chapters/chapters.h"
#include "meta/chapters/level_config_converter.h"
#include "meta/chapters/level_config_provider.h"
#include "meta/chapters/level_pack_loader.h"
#include "meta/chapters/level_pack_registry.h"
#include "meta/economy/user_infinite_lives_service.h"
#include "meta/economy/user_lives_restorer.h"
#include "meta/lobby/ads_button.h"
#include "meta/lobby/level_progress_menu_sequence.h"
#include "meta/lobby/level_win_coins_menu_sequence.h"
#include "meta/lobby/menu_sequence.h"
#include "meta/rewards/glimo_reward_icon_provider.h"
#include "meta/rewards/glimo_shop_service.h"
#include "meta/services/level_chest_service.h"
#include "meta/widgets/widget_presenters.h"
#include "ui/helpers/filtered_raycasters.h"

namespace app {
namespace {

// Game time handed to the loop per step, in seconds.
constexpr double kFrame = 1.0 / 60.0;

using Scope = engine::di::LifetimeScope;
using Check = std::function<::testing::AssertionResult(Scope&)>;

// One object for the whole scope.
template <class T>
Check Singleton() {
  // The null test has to come first: two null results would compare equal and pass as one shared
  // object. Both resolutions go to the scope that is passed in; no child is opened here.
  return [](Scope& scope) -> ::testing::AssertionResult {
    const auto first = scope.Resolve<T>();
    if (!first) return ::testing::AssertionFailure() << "resolves to null";
    if (scope.Resolve<T>() != first) return ::testing::AssertionFailure() << "a second resolution made another";
    return ::testing::AssertionSuccess();
  };
}

// A new object on every resolution.
template <class T>
Check Transient() {
  // The first object is held until the comparison is done, so the second cannot turn up at a
  // reused address and look like the same one. Without the null test, two nulls would be reported
  // as sharing.
  return [](Scope& scope) -> ::testing::AssertionResult {
    const auto first = scope.Resolve<T>();
    if (!first) return ::testing::AssertionFailure() << "resolves to null";
    if (scope.Resolve<T>() == first) return ::testing::AssertionFailure() << "a second resolution shared the first";
    return ::testing::AssertionSuccess();
  };
}

// One object per scope: a child scope gets its own.
template <class T>
Check Scoped() {
  // Tells the three lifetimes apart in two steps. A transient type fails at the first comparison,
  // because its second resolution differs. A singleton passes that one but fails in the child,
  // which hands back the parent's object.
  return [](Scope& scope) -> ::testing::AssertionResult {
    const auto parent = scope.Resolve<T>();
    if (!parent || scope.Resolve<T>() != parent) return ::testing::AssertionFailure() << "not one per scope";
    // The child registers nothing itself, so whatever it resolves comes from the parent's
    // registrations and shows their lifetime.
    const auto child = scope.CreateChild("Probe", [](engine::di::ContainerBuilder&) {});
    // Two conditions are needed: the child's object differs from the parent's, and the child
    // returns the same one when asked again. The first alone would also hold for a new object on
    // each call.
    const bool own = child->template Resolve<T>() != parent && child->template Resolve<T>() == child->template Resolve<T>();
    // The outcome is already stored in a bool, so the probe scope can be disposed of before
    // returning and does not linger under the application scope while later rows run.
    child->Dispose();
    return own ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "a child scope shares its parent's";
  };
}

// Joins several checks into one, for a row whose registration is reached by more than one type.
// They run in the order given and the first failure is returned with its own message, so later
// checks in that row are then skipped.
template <class... Checks>
Check All(Checks... checks) {
  // The closure owns copies of the checks in a vector, because it is called long after the
  // arguments of this call are gone.
  return [list = std::vector<Check>{checks...}](Scope& scope) {
    // With no checks in the list the loop does nothing and the result is success.
    for (const Check& check : list)
      if (auto result = check(scope); !result) return result;
    return ::testing::AssertionSuccess();
  };
}

// The two post-level sequences, in their order, one pair per scope.
Check Sequences() {
  // Order matters here, so the elements are tested by position: index 0 must be the level progress
  // and index 1 the win coins. The same two types swapped would fail.
  return [](Scope& scope) -> ::testing::AssertionResult {
    const auto parent = scope.ResolveAll<meta::IMenuSequence>();
    // The size is tested first; the short circuit keeps parent[0] and parent[1] from being read
    // when the list is shorter than two.
    if (parent.size() != 2 || !dynamic_cast<meta::LevelProgressMenuSequence*>(parent[0].get()) ||
        !dynamic_cast<meta::LevelWinCoinsMenuSequence*>(parent[1].get()))
      return ::testing::AssertionFailure() << "not the level progress, then the win coins";
    const auto child = scope.CreateChild("Probe", [](engine::di::ContainerBuilder&) {});
    // Compares the first sequence of the child's pair with the parent's first, and does so while
    // the child is still alive.
    const bool own = child->ResolveAll<meta::IMenuSequence>()[0] != parent[0];
    child->Dispose();
    return own ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "a child scope shares its parent's";
  };
}

// The registered raycaster is the game camera's own: a filter set through
// it sees that component's hits.
Check ReachesTheCamerasRaycaster() {
  // Proves identity by behaviour instead of comparing pointers: the filter goes in through the
  // registered interface, and the raycast is made on the component found on the camera. The count
  // rises only if the two lead to the same raycaster.
  return [](Scope& scope) -> ::testing::AssertionResult {
    // Leaves the hit list untouched and only counts its calls, so it does not matter what the
    // raycast finds in the scene.
    struct Counting final : ui::helpers::IRaycastFilter {
      void Perform(std::vector<engine::RaycastResult>&) override { ++passes; }
      int passes = 0;
    };
    engine::Camera* camera = scope.Resolve<GameCamera>()->Camera();
    // A missing camera and a camera without the component both end as null here and share the
    // failure message below.
    auto* component = camera != nullptr ? camera->GetComponent<ui::helpers::FilteredPhysics2DRaycaster>() : nullptr;
    if (component == nullptr) return ::testing::AssertionFailure() << "the camera has no filtered raycaster";
    // Shared, so this check still holds the filter and can read its count after the raycaster has
    // let go of it.
    const auto filter = std::make_shared<Counting>();
    scope.Resolve<ui::helpers::IFilteredRaycaster>()->SetFilter(filter);
    std::vector<engine::RaycastResult> hits;
    engine::PointerEventData pointer;
    component->Raycast(pointer, hits);
    // Cleared before the count is judged, so that the early return on failure cannot leave the
    // probe filter installed in the running game.
    scope.Resolve<ui::helpers::IFilteredRaycaster>()->SetFilter(nullptr);
    // Exactly one pass is expected for one raycast: 0 means the filter went to some other
    // raycaster, and 2 would mean it was applied twice.
    if (filter->passes != 1) return ::testing::AssertionFailure() << "the filter did not reach the camera's raycaster";
    return ::testing::AssertionSuccess();
  };
}

// The number and the text serve only to label a failure; nothing looks a row up by them, so gaps
// in the numbering do no harm. The check does all the testing.
struct Row {
  int number;
  std::string registration;
  Check check;
};

// The application scope's registrations that stand, by their place in the
// composition root, with the lifetime and the types each is reached by.
std::vector<Row> Rows() {
  using namespace analytics;
  // The types in a row are checked one after another and not against each other. Row 21, for
  // example, tests the concrete infinite lives service and its interface as two separate
  // singletons, without asking whether both lead to one object. Row 11 mixes lifetimes: three
  // singletons, then two types that a child scope gets for itself. To cover a new registration,
  // add a row with the check for its lifetime and wrap several types in All.
  return {
      {4, "GlimoShopTrigger", Singleton<GlimoShopTrigger>()},
      {5, "GlimoShopLayer", Singleton<GlimoShopLayer>()},
      {6, "GlimoShopOverlayLayer", Singleton<GlimoShopOverlayLayer>()},
      {9, "DummyAuthenticationService", Singleton<IAuthenticationService>()},
      {10, "AddressablesChapterService", Singleton<level::IChapterService>()},
      {11, "ChaptersInstaller",
       All(Singleton<meta::chapters::IChapters>(), Singleton<meta::chapters::ILevelPackLoader>(),
           Singleton<meta::chapters::ILevelPackRegistry>(), Scoped<meta::chapters::ILevelConfigProvider>(),
           Scoped<meta::chapters::ILevelConfigConverter>())},
      {12, "the main inventory", Singleton<Calmorren::Inventory::IInventory>()},
      {14, "CoinsWidgetPresenter, LivesWidgetPresenter",
       All(Transient<meta::widgets::CoinsWidgetPresenter>(), Transient<meta::widgets::LivesWidgetPresenter>())},
      {15, "LevelChestWidgetPresenter", Scoped<meta::widgets::LevelChestWidgetPresenter>()},
      {16, "RewardedAdsButtonPresenter, InterstitialAdsButtonPresenter",
       All(Transient<meta::RewardedAdsButtonPresenter>(), Transient<meta::InterstitialAdsButtonPresenter>())},
      {17, "InteractiveTutorialService", Singleton<level::ITutorialService>()},
      {18, "UserProgression", Singleton<meta::IUserProgression>()},
      {19, "UserCoinsService", Singleton<meta::IUserCoinsService>()},
      {20, "UserLivesService", Singleton<meta::IUserLivesService>()},
      {21, "UserInfiniteLivesService",
       All(Singleton<meta::UserInfiniteLivesService>(), Singleton<meta::IUserInfiniteLivesService>())},
      {22, "UserLivesRestorer", Singleton<meta::UserLivesRestorer>()},
      {23, "SceneChanger", Singleton<ISceneChanger>()},
      {24, "SeedService", Singleton<level::ISeedService>()},
      {25, "RestartService", Singleton<foundation::RestartService>()},
      {26, "LevelProgression", Singleton<level::ILevelProgression>()},
      {27, "LevelLoader", Singleton<level::ILevelLoader>()},
      {28, "UserProfileService", Singleton<IUserProfileService>()},
      {29, "GlimoRewardIconProvider", Singleton<meta::GlimoRewardIconProvider>()},
      {30, "GlimoRewardsService", Singleton<meta::IGlimoRewardsService>()},
      {31, "GlimoShopService", Singleton<meta::GlimoShopService>()},
      {34, "LevelChestService", Scoped<meta::services::LevelChestService>()},
      {35, "gameCamera", Singleton<GameCamera>()},
      {36, "the game camera's filtered raycaster",
       All(Singleton<ui::helpers::IFilteredRaycaster>(), ReachesTheCamerasRaycaster())},
      {39, "GameObjectPoolService", Singleton<foundation::IGameObjectPoolService>()},
      {40, "ChangeSceneCommand::Factory", Singleton<ChangeSceneCommand::Factory>()},
      {41, "LevelProgressMenuSequence, LevelWinCoinsMenuSequence", Sequences()},
      {42, "the level end conditions",
       All(Transient<level::ForceLevelEndCondition>(), Transient<level::LevelCompleteAllOrdersWinCondition>(),
           Transient<level::LevelCompleteTargetBottlesWinCondition>())},
      {44, "PlayerPrefsHost", Singleton<foundation::IPlayerPrefs>()},
      {45, "DebugService", Singleton<devtools::IDebugService>()},
      {47, "AppSettingsService", Singleton<IAppSettingsService>()},
      {48, "AudioService", Singleton<device::audio::AudioService>()},
      {49, "HapticService", Singleton<device::IHapticService>()},
      {50, "UnityNetworkStateProvider", Singleton<Calmorren::Network::INetworkStateProvider>()},
      {51, "ZendeskService", Singleton<IZendeskService>()},
      {52, "VersionUpdateService", Singleton<IVersionUpdateService>()},
      {53, "LevelReachedAnalyticsConfigProvider", Singleton<ILevelReachedAnalyticsConfigProvider>()},
      {54, "GameplayAnalyticsDataHolder", Singleton<IGameplayAnalyticsDataHolder>()},
      {55, "GameDataCounter", Singleton<IGameDataCounter>()},
      {56, "AnalyticsService", Singleton<IAnalyticsService>()},
      {57, "GoalsAnalyticsHelper", Singleton<GoalsAnalyticsHelper>()},
      {58, "GameStartEndAnalyticsService", Singleton<GameStartEndAnalyticsService>()},
      {59, "GameplayStatsTracker", Singleton<IGameplayStatsTracker>()},
      {61, "UserFunnelTracker", Singleton<UserFunnelTracker>()},
      {62, "UnityEventsService", Singleton<foundation::IUnityEventsService>()},
      {63, "GameClockService, GameLengthService",
       All(Singleton<foundation::GameClockService>(), Singleton<foundation::GameLengthService>())},
      {64, "RandomModeService", Singleton<level::IRandomModeService>()},
      {65, "UiSafeAreaService", Singleton<UiSafeAreaService>()},
      {66, "TransitionScreenService", Singleton<ITransitionScreenService>()},
      {67, "ConfigLoaderTracker", Singleton<ConfigLoaderTracker>()},
      {68, "LevelWinSettlement", Singleton<meta::ILevelWinSettlement>()},
  };
}

// Uses the game's own start instead of a container built for the test, so a row passes only if the
// type can really be made with its dependencies in a started game.
TEST(RegistrationTableTest, EachRegistrationResolvesWithItsLifetimeUnderEveryTypeItIsReachedBy) {
  engine::testing::ScopedDataFolder folder;
  engine::LogCapture log;
  engine::PlayerLoop loop;
  // Has to come before StartGame, like the world below, since the game starts up on top of both.
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  loop.Service<engine::World>();
  StartGame(loop, {});
  // The scope is loaded as frames go by, so the loop is stepped before it is looked up. 400 steps
  // of 1/60 s make about 6.7 seconds of game time.
  for (int frame = 0; frame < 400; ++frame) loop.StepFrame(kFrame);
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  // The short circuit keeps Container from being called on a null scope. This is an ASSERT because
  // the rows below dereference both.
  ASSERT_TRUE(application != nullptr && application->Container());
  for (const Row& row : Rows()) {
    // Puts the row's label on failures raised in this pass of the loop, for instance "23
    // SceneChanger", since the helpers' own messages do not name the type.
    SCOPED_TRACE(std::to_string(row.number) + " " + row.registration);
    // An exception from a resolution is caught per row, so one broken registration is reported and
    // the remaining rows still run. EXPECT_TRUE continues after a failure for the same reason.
    try {
      EXPECT_TRUE(row.check(*application->Container()));
    } catch (const std::exception& error) {
      // The trace was set outside the try block, so it is still active here and the exception's
      // text is printed with the row's label.
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace app
