#include "app/sandbox/level_session.h"

#include "ads/api/i_ad_manager.h"
#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/win_trigger.h"
#include "app/configs_holder_scriptable_object.h"
#include "app/sandbox/sandbox_screens.h"
#include "app/sandbox/world_screen_presenter.h"
#include "engine/runtime/game_object.h"
#include "foundation/inventory/inventory_builder.h"
#include "level/api/ulvenarde_level.h"
#include "level/level_progression.h"
#include "meta/economy/user_coins_service.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/assembly/gameplay_scope.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/mechanics/presenters/mechanics_presentation_installer.h"
#include "puzzle/powerups/sandbox/power_up_sandbox_ui.h"
#include "puzzle/powerups/sandbox/sandbox_services.h"
#include "puzzle/presenter/bottle_presentation_installer.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/presenter/bottle_tap_point.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"
#include "puzzle/view/colors_plate_config.h"

namespace sandbox {
namespace {

// Moves are counted by the game's statistics, which do not exist yet.
class UncountedStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override {}
  void IncreaseGoalProgress(const std::string&) override {}
};

// The game's coins service, so power-ups spend real coins. The sandbox keeps
// its inventory where it always had it, in the engine's preferences.
puzzle::PowerUpSandboxOptions PlayerEconomy() {
  const app::ConfigsHolderScriptableObject configs = app::ConfigsHolderScriptableObject::LoadBuiltIn();
  puzzle::PowerUpSandboxOptions options;
  // The same inventory goes to the coins service and to the power-ups, so coins and items are kept
  // in one store.
  options.inventory = Calmorren::Inventory::Builder::Default().Build();
  auto coins = std::make_shared<meta::UserCoinsService>(
      options.inventory, std::make_shared<puzzle::sandbox_services::LoggedAnalytics>(),
      configs.CoinsConfigScriptableObject, configs.CoinsForWinsConfig, configs.GameEndFlowConfig);
  // Called by hand because the service is created directly here and not by a container.
  coins->PostInitialize();
  options.coins = std::move(coins);
  return options;
}

// The sandbox plays without an ads SDK: like the SDK before its start-up,
// no video is ever ready or shown.
class NoAds final : public ads::IAdManager {
 public:
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override { return ads::AdShowResult::Fail(); }
};

}  // namespace

LevelSession::LevelSession(Game::Configs::LevelConfig level, int levelNumber, std::shared_ptr<meta::AudioService> audio,
                           std::shared_ptr<device::IHapticService> haptics, LevelArea area,
                           engine::Camera* powerUpCamera)
    : levelNumber_(levelNumber),
      progression_(std::make_shared<level::LevelProgression>()),
      winTrigger_(std::make_shared<app::WinTrigger>()),
      screen_(std::make_shared<WorldScreenPresenter>(area.centre, area.size, area.ordersCentre, area.ordersSize)) {
  // Subscribed before the scopes are built, so a win fired at any point after that is counted. The
  // handler captures `this`, so the subscription must not outlive the session.
  winCounter_ = engine::Subscription(winTrigger_->Fired, std::function<void()>([this] { ++wins_; }));
  // The level and its number are in place before CreateLevelScope runs, so whatever reads the
  // progression while the level is being built finds them.
  progression_->SetCurrentLevel(std::make_shared<level::UlvenardeLevel>(std::move(level)));
  progression_->SetLevelNumber(levelNumber);

  engine::di::ContainerBuilder builder;
  builder.RegisterInstance(progression_).As<level::ILevelProgression>();
  builder.RegisterInstance(std::make_shared<UncountedStats>()).As<analytics::IGameplayStatsTracker>();
  builder.RegisterInstance(winTrigger_);
  // One set of prefab handles is shared: it is registered for injection here and passed to the
  // bottle installer below.
  const auto views = std::make_shared<puzzle::GameplayPrefabHandles>(puzzle::GameplayPrefabHandles::Shipped());
  builder.RegisterInstance(views);
  builder.RegisterInstance(puzzle::ShippedColorsPlateSource());
  builder.RegisterInstance(std::move(audio));
  builder.RegisterInstance(std::move(haptics));
  builder.RegisterInstance(screen_).As<level::MainGameplayScreenPresenter>();
  builder.RegisterInstance(std::make_shared<NoAds>()).As<ads::IAdManager>();
  builder.RegisterInstance(std::make_shared<SandboxNotificationTip>()).As<device::INotificationTip>();
  builder.RegisterInstance(std::make_shared<SandboxMetaDataAnalytics>()).As<analytics::IMetaDataAnalytics>();
  builder.RegisterInstance(std::make_shared<puzzle::BottlePresentationInstaller>(views))
      .As<puzzle::IGameplayPresentationInstaller>();
  builder.RegisterInstance(std::make_shared<puzzle::MechanicsPresentationInstaller>())
      .As<puzzle::IGameplayPresentationInstaller>();
  // A null camera means a level without power-ups, and the player's economy is then not created at
  // all. This has to happen before Build, since it adds its registrations to the same builder.
  if (powerUpCamera != nullptr) powerUpUi_ = puzzle::InstallPowerUpSandboxUi(builder, *powerUpCamera, PlayerEconomy());
  puzzle::RegisterGameplayModes(builder);
  gameplayScope_ = builder.Build("Gameplay");
  // When a constructor throws, its destructor does not run, so the gameplay scope must be disposed
  // here. The exception then goes on to the caller; LevelSandbox::Load logs it and tries the next
  // level.
  try {
    levelScope_ = puzzle::CreateLevelScope(*gameplayScope_);
  } catch (...) {
    gameplayScope_->Dispose();
    throw;
  }
  // Taken from the level scope, not the gameplay scope, as these belong to this one level. The
  // presenters are needed by TapPoint and the board by the destructor.
  bottles_ = levelScope_->Resolve<puzzle::BottleModelDictionary>();
  presenters_ = levelScope_->Resolve<puzzle::BottlePresenterDictionary>();
  tasks_ = levelScope_->Resolve<puzzle::TasksGroupService>();
  board_ = levelScope_->Resolve<puzzle::BottlesLevelRoot>();
}

LevelSession::~LevelSession() {
  // Goes first, while the board object still exists for anything that reaches for it during
  // disposal. board_ is read afterwards, so it has to stay valid past this call.
  gameplayScope_->Dispose();
  // Nothing in the level owns the board object; it goes with the session,
  // out of sight and out of reach of taps at once, removed at frame end.
  engine::GameObject& board = board_->Parent().gameObject();
  board.SetActive(false);
  engine::Object::Destroy(&board);
}

// The very event the win counter listens to; the counter subscribed in the constructor, ahead of
// any outside listener.
engine::Event<>& LevelSession::Won() const { return winTrigger_->Fired; }

// The result can be empty, so a caller has to check it before using the point.
std::optional<engine::Vector3> LevelSession::TapPoint(int index) const {
  return puzzle::BottleTapPoint(*presenters_, index);
}

}  // namespace sandbox
