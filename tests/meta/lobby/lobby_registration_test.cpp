/*
 * Checks the dependency wiring of the lobby by resolving its presenters, services and sequences
 * from a real container. Scope registers the doubles and data sources that the lobby needs, adds
 * the lobby's own registrations and builds the container. Each test then resolves from its own
 * scope and compares instances, types or values. Objects owned by the fixture are lent, so a test
 * can set their state before or after building the scope.
 */
#include "meta/lobby/lobby_registration.h"

#include <gtest/gtest.h>

#include "app/api/i_app_settings_service.h"
#include "app/api/last_seen_progress.h"
#include "app/api/menu_sequences_config.h"
#include "engine/di/lifetime_scope.h"
#include "lobby_fixture.h"
#include "meta/lobby/ads_button.h"
#include "meta/lobby/level_progress_menu_sequence.h"
#include "meta/lobby/level_win_coins_menu_sequence.h"
#include "meta/rewards/glimo_rewards_service.h"

namespace meta::testing {
namespace {

// Held by the test, lent to the container.
template <class T>
std::shared_ptr<T> Lend(T& object) {
  // The empty deleter leaves ownership with the test: dropping the last pointer destroys nothing.
  // The object must therefore outlive the container, as fixture members do when the scope is a
  // local of the test body.
  return std::shared_ptr<T>(&object, [](T*) {});
}

// These tests do not call Build, so the inherited `bar` and `lobby` stay null and the Screen and
// Bar helpers cannot be used. The presenters come from the scope instead.
class LobbyRegistrationTest : public LobbyTest {
 protected:
  // Builds a new container on each call. Lent members are common to all of them, while sources
  // made inline here start afresh.
  std::shared_ptr<engine::di::LifetimeScope> Scope() {
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(Lend(camera)).As<app::GameCamera>();
    builder.RegisterInstance(Lend(safeArea)).As<app::UiSafeAreaService>();
    builder.RegisterInstance(Lend(haptics)).As<device::IHapticService>();
    builder.RegisterInstance(Lend(audio)).As<meta::AudioService>();
    builder.RegisterInstance(Lend(coins)).As<IUserCoinsService>();
    // The lives objects are already held by shared pointers, so they are registered directly and
    // the container shares their ownership.
    builder.RegisterInstance(session->lives).As<IUserLivesService>();
    builder.RegisterInstance(infinite).As<IUserInfiniteLivesService>();
    builder.RegisterInstance(session->restorer);
    builder.RegisterInstance(Lend(progression)).As<IUserProgression>();
    builder.RegisterInstance(Lend(reports)).As<analytics::IAnalyticsService>();
    builder.RegisterInstance(Lend(shop));
    builder.RegisterInstance(Lend(menu));
    builder
        .RegisterInstance(std::make_shared<Calmorren::Data::InMemoryDataSource<app::UserProfile>>(
            app::UserProfile{"PLAYER_1", "PortraitDefault"}))
        .As<Calmorren::Data::IDataSource<app::UserProfile>>();
    builder.RegisterInstance(std::make_shared<Calmorren::Data::InMemoryDataSource<app::AppSettingsData>>())
        .As<Calmorren::Data::IDataSource<app::AppSettingsData>>();
    builder.RegisterInstance(portraits).As<Calmorren::Data::IDataSource<app::PortraitSprites>>();
    // Left without milestones on purpose, so that the built-in chests passed to RegisterLobby
    // below come into use.
    builder.RegisterInstance(std::make_shared<Calmorren::Data::InMemoryDataSource<app::LevelChestsConfig>>())
        .As<Calmorren::Data::IDataSource<app::LevelChestsConfig>>();
    builder.RegisterInstance(std::make_shared<ScriptedAds>()).As<ads::IAdManager>();
    builder.RegisterInstance(std::make_shared<FixedNetwork>()).As<Calmorren::Network::INetworkStateProvider>();
    // The cast to the interface fixes the type under which the events object is registered, in
    // place of an As call.
    builder.RegisterInstance(std::static_pointer_cast<foundation::IUnityEventsService>(session->events));
    builder.RegisterInstance(Lend(lastSeen)).As<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>>();
    builder.RegisterInstance(Lend(sequencesConfig)).As<Calmorren::Data::IDataSource<app::MenuSequencesConfig>>();
    builder.RegisterInstance(Lend(transition)).As<app::ITransitionScreenService>();
    // Coins are lent a second time, as the interface this constructor takes. The two pointers
    // count separately, which is harmless because neither deletes the object.
    builder
        .RegisterInstance(std::make_shared<GlimoRewardsService>(Lend<IUserCoinsService>(coins), session->inventory,
                                                                session->lives, nullptr))
        .As<IGlimoRewardsService>();
    app::LevelChestsConfig builtIn;
    // One milestone at level 5 and no chest contents, enough to tell the fallback from an empty
    // configuration.
    builtIn.chests = {{{5}, {}}};
    RegisterLobby(builder, {menuScreens, barScreens, tips}, builtIn);
    return builder.Build("Lobby");
  }
  Calmorren::Data::InMemoryDataSource<app::LastSeenProgress> lastSeen{app::LastSeenProgress{}};
  Calmorren::Data::InMemoryDataSource<app::MenuSequencesConfig> sequencesConfig{app::MenuSequencesConfig{}};
  FinishedTransition transition;
  flow::AssetSource<NotificationTipScreen> tips =
      flow::AssetSource<NotificationTipScreen>::FromKey(std::string(kNotificationTipScreenPrefab));
};

TEST_F(LobbyRegistrationTest, TheRegisteredLobbyShowsLevelOne) {
  const auto scope = Scope();
  auto lobbyPresenter = scope->Resolve<IMenuScreenPresenter>();
  auto barPresenter = scope->Resolve<IBottomBarMenuPresenter>();
  // The interface and the concrete type must give one instance. Otherwise the screen checked below
  // would belong to a presenter that was never entered.
  EXPECT_EQ(lobbyPresenter.get(), scope->Resolve<MenuScreenPresenter>().get());
  Await(barPresenter->Enter());
  Await(lobbyPresenter->Enter());
  // ASSERT stops the test here, because the next line dereferences the screen.
  ASSERT_NE(scope->Resolve<MenuScreenPresenter>()->Screen(), nullptr);
  EXPECT_EQ(scope->Resolve<MenuScreenPresenter>()->Screen()->levelLabel->text(), "Level 1");
  Await(lobbyPresenter->Exit());
  Await(barPresenter->Exit());
}

TEST_F(LobbyRegistrationTest, ServicesAreSharedAndWidgetPresentersMadePerConsumer) {
  const auto scope = Scope();
  EXPECT_NE(scope->Resolve<app::IUserProfileService>(), nullptr);
  EXPECT_NE(scope->Resolve<app::IAppSettingsService>(), nullptr);
  EXPECT_NE(scope->Resolve<device::INotificationTip>(), nullptr);
  // Equal pointers mean one shared instance. The EXPECT_NE checks further down want a new
  // presenter per resolve, and both pointers live through the comparison, so an address cannot be
  // reused and pass for the same object.
  EXPECT_EQ(scope->Resolve<services::LevelChestService>(), scope->Resolve<services::LevelChestService>());
  // Level 2 lies below the built-in milestone of 5, so its range runs from 0 to 5.
  EXPECT_EQ(scope->Resolve<services::LevelChestService>()->GetChestRangeFor(2), (services::ChestRange{0, 5}))
      << "the built-in chests stand in for a configuration without milestones";
  EXPECT_NE(scope->Resolve<meta::CoinsWidgetPresenter>(), scope->Resolve<meta::CoinsWidgetPresenter>());
  EXPECT_NE(scope->Resolve<RewardedAdsButtonPresenter>(), scope->Resolve<RewardedAdsButtonPresenter>());
  // Read straight after resolving, with no frame stepped in between, so this is the state the
  // presenter starts with.
  EXPECT_EQ(scope->Resolve<InterstitialAdsButtonPresenter>()->CachedState(), AdState::Loading);
}

TEST_F(LobbyRegistrationTest, TheSequencesAreRegisteredProgressFirstWithTheirConfiguredPriorities) {
  (void)sequencesConfig.Save(app::MenuSequencesConfig{{7, 3, 0, 0}});
  // The scope is built after the save, so the priorities are in place whenever the registration
  // reads them.
  const auto scope = Scope();
  const auto sequences = scope->ResolveAll<IMenuSequence>();
  // ASSERT guards the indexing below, which would run past the end of a shorter list.
  ASSERT_EQ(sequences.size(), 2u);
  EXPECT_NE(dynamic_cast<LevelProgressMenuSequence*>(sequences[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<LevelWinCoinsMenuSequence*>(sequences[1].get()), nullptr);
  // The configuration lists 7 before 3, yet the progress sequence comes first and takes the 3.
  // Distinct values make a swap of the two priorities visible.
  EXPECT_EQ(sequences[0]->Priority(), 3);
  EXPECT_EQ(sequences[1]->Priority(), 7);
  // The chest screen presenter is shared, so everything that resolves it from this scope works
  // with the same screen.
  EXPECT_EQ(scope->Resolve<LevelChestScreenPresenter>(), scope->Resolve<LevelChestScreenPresenter>());
}

}  // namespace
}  // namespace meta::testing
