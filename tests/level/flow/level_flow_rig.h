/*
 * Sets up an application scope full of doubles, runs a real state machine over it and loads or
 * unloads a gameplay scene as a child scope. Triggers fired by a test or raised through a
 * presenter take effect as frames are stepped, because the machine is ticked by the player loop.
 * The doubles write to one shared journal, which makes the order of calls across services and
 * states visible. Scenes are started after the constructor has brought the machine to its first
 * state, and a scene has to end before the application scope is disposed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/api/app_triggers.h"
#include "engine/async/task_scheduler.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "flow/app_state_layer_builder.h"
#include "flow/app_state_machine.h"
#include "foundation/memory_data_sources.h"
#include "level/flow/gameplay_flow_installer.h"
#include "level/flow/gameplay_state_composer.h"
#include "level/flow/notice_screen.h"
#include "level/level_progression.h"
#include "meta/economy/level_win_settlement.h"
#include "shop_doubles.h"
#include "support/fixed_user_progression.h"

namespace level::gameplay::testing {

// An application state that only notes its calls.
class AppStateProbe final : public flow::AppState, Recorder {
 public:
  // The name becomes the prefix of the notes, so a probe called "lobby" writes "lobby.Enter", the
  // text that tests search for.
  AppStateProbe(std::string name, std::shared_ptr<Journal> journal)
      : Recorder(std::move(journal)), name_(std::move(name)) {}
  // Returns a finished task, so a transition into this state never waits on the probe itself.
  engine::Task<> Enter() override {
    Note(name_ + ".Enter");
    return engine::Task<>::CompletedTask();
  }
  void Suspend() override { Note(name_ + ".Suspend"); }
  void Resume() override { Note(name_ + ".Resume"); }
  engine::Task<> Exit() override {
    Note(name_ + ".Exit");
    return engine::Task<>::CompletedTask();
  }

 private:
  std::string name_;
};

// Connects the machine to the player loop. As an entry point of the application scope it is ticked
// in each stepped frame, which is why a fired trigger shows its effect after Frames and not at
// once.
class MachineTicker final : public engine::di::ITickable {
 public:
  explicit MachineTicker(std::shared_ptr<flow::AppStateMachine> machine) : machine_(std::move(machine)) {}
  void Tick() override { machine_->Tick(static_cast<float>(engine::PlayerLoop::Current().time().delta_time())); }

 private:
  std::shared_ptr<flow::AppStateMachine> machine_;
};

// The in-level presenters of one gameplay scene.
struct ScenePresenters {
  // The presenters share the rig's journal and are told apart by the name put before their notes,
  // as in "topBar.Enter".
  explicit ScenePresenters(const std::shared_ptr<Journal>& j)
      : main(std::make_shared<MainPresenter>("main", j)),
        topBar(std::make_shared<PassivePresenter<TopBarScreenTag>>("topBar", j)),
        bottomBar(std::make_shared<PassivePresenter<BottomBarScreenTag>>("bottomBar", j)),
        background(std::make_shared<PassivePresenter<BackgroundScreenTag>>("background", j)),
        debug(std::make_shared<PassivePresenter<DebugScreenTag>>("debug", j)),
        win(std::make_shared<WinPresenter>("win", j)),
        lose(std::make_shared<LosePresenter>("lose", j)),
        settings(std::make_shared<SettingsPresenter>("settings", j)),
        confirmExit(std::make_shared<ConfirmExitPresenter>("confirmExit", j)),
        confirmRestart(std::make_shared<ConfirmRestartPresenter>("confirmRestart", j)),
        shopOverlay(std::make_shared<ShopOverlayPresenter>(j)) {}
  // Registers the very objects held in the fields below, each under the interface the states ask
  // for. An event raised on a field therefore reaches the state, and a count read from it is what
  // the state caused.
  void Register(engine::di::ContainerBuilder& b) const {
    b.RegisterInstance(main).As<IMainGameplayScreenPresenter>();
    b.RegisterInstance(topBar).As<ITopBarGameplayScreenPresenter>();
    b.RegisterInstance(bottomBar).As<IBottomBarGameplayScreenPresenter>();
    b.RegisterInstance(background).As<IBackgroundGameplayScreenPresenter>();
    b.RegisterInstance(debug).As<IDebugGameplayScreenPresenter>();
    b.RegisterInstance(win).As<IWinGameplayScreenPresenter>();
    b.RegisterInstance(lose).As<ILoseGameplayScreenPresenter>();
    b.RegisterInstance(settings).As<ISettingsGameplayScreenPresenter>();
    b.RegisterInstance(confirmExit).As<ISettingsConfirmExitGameplayScreenPresenter>();
    b.RegisterInstance(confirmRestart).As<ISettingsConfirmRestartGameplayScreenPresenter>();
    b.RegisterInstance(shopOverlay).As<shop::IShopOverlayPresenter>();
  }
  std::shared_ptr<MainPresenter> main;
  std::shared_ptr<PassivePresenter<TopBarScreenTag>> topBar;
  std::shared_ptr<PassivePresenter<BottomBarScreenTag>> bottomBar;
  std::shared_ptr<PassivePresenter<BackgroundScreenTag>> background;
  std::shared_ptr<PassivePresenter<DebugScreenTag>> debug;
  std::shared_ptr<WinPresenter> win;
  std::shared_ptr<LosePresenter> lose;
  std::shared_ptr<SettingsPresenter> settings;
  std::shared_ptr<ConfirmExitPresenter> confirmExit;
  std::shared_ptr<ConfirmRestartPresenter> confirmRestart;
  std::shared_ptr<ShopOverlayPresenter> shopOverlay;
};

// An application scope with its layer (a game state that leaves for the
// lobby, the reload state or the lives inventory) and a gameplay scene
// scope under it, built and disposed as a scene would be.
class LevelFlowRig {
 public:
  LevelFlowRig() {
    loop_.Service<engine::World>();
    RegisterNoticeScreenPrefabs();
    loader->available = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Being at level 7 means six are won, and with ten levels available there is room for skips
    // and for a replay of level 10.
    progression->SetCurrentLevel(7);
    engine::di::ContainerBuilder b;
    b.RegisterInstance(machine);
    b.RegisterEntryPoint<MachineTicker, flow::AppStateMachine>();
    // The triggers are registered as instances so that the states of a child scene fire the same
    // objects the application layer below is connected to. A second instance would fire without
    // moving anything. startGame is left out, and the rig or a test fires it by hand.
    b.RegisterInstance(back);
    b.RegisterInstance(returnToMenuAttempted);
    b.RegisterInstance(returnToMenuConfirmed);
    b.RegisterInstance(reload);
    b.RegisterInstance(livesInventory);
    b.RegisterInstance(loseOfferPurchase);
    b.RegisterInstance(loseOfferCompleted);
    b.RegisterInstance(shopTrigger);
    b.RegisterInstance(lives).As<meta::IUserLivesService>();
    b.RegisterInstance(infiniteLives).As<meta::IUserInfiniteLivesService>();
    b.RegisterInstance(coins).As<meta::IUserCoinsService>();
    b.RegisterInstance(rewards).As<meta::IGlimoRewardsService>();
    b.RegisterInstance(progression).As<meta::IUserProgression>();
    // The real settlement over the doubles: the win state's bookkeeping shows through them.
    b.Register<meta::LevelWinSettlement, meta::IUserLivesService, meta::IUserCoinsService, meta::IGlimoRewardsService,
               meta::IUserProgression, Calmorren::Data::IMutableDataSource<app::LastSeenProgress>>(
         engine::di::Lifetime::Singleton)
        .As<meta::ILevelWinSettlement>();
    b.RegisterInstance(levelProgression).As<ILevelProgression>();
    // One object answers for both interfaces, so the levels a test makes available count for the
    // loader and the chapters alike.
    b.RegisterInstance(loader).As<ILevelLoader>().As<IChapterService>();
    b.RegisterInstance(gameStartEnd).As<IGameStartEndAnalyticsService>();
    b.RegisterInstance(analytics).As<analytics::IAnalyticsService>();
    b.RegisterInstance(counter).As<analytics::IGameDataCounter>();
    b.RegisterInstance(metaData).As<analytics::IMetaDataAnalytics>();
    b.RegisterInstance(ads).As<ads::IAdManager>();
    b.RegisterInstance(tip).As<device::INotificationTip>();
    b.RegisterInstance(transition).As<app::ITransitionScreenService>();
    b.RegisterInstance(audio).As<meta::AudioService>();
    b.RegisterInstance(lastSeen).As<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>>();
    b.RegisterInstance(appSettings).As<Calmorren::Data::IDataSource<app::AppSettingsData>>();
    b.RegisterInstance(appSettingsService).As<app::IAppSettingsService>();
    b.RegisterInstance(camera).As<app::GameCamera>();
    b.RegisterInstance(network).As<Calmorren::Network::INetworkStateProvider>();
    b.RegisterInstance(shopStates).As<Calmorren::Shop::IShopStateFactory>();
    b.RegisterInstance(shopControllers).As<Calmorren::Shop::IShopControllerFactory>();
    b.RegisterInstance(viewSources);
    b.RegisterInstance(loseOffer).As<shop::ILoseOfferService>();
    b.RegisterInstance(rewardsManager).As<shop::IRewardsManager>();
    b.RegisterInstance(noInternetView);
    // Transient, so each request gets a new installer, while the captured journal pointer keeps
    // them all writing to the same list.
    b.RegisterFactory<ILevelScopeInstaller>(engine::di::Lifetime::Transient,
                                            [j = journal](auto&) { return std::make_shared<LevelScopeInstaller>(j); });
    app_ = b.Build("Application");

    // Built before the application layer, which dereferences livesLayer when it connects the game
    // state to it.
    livesLayer = flow::AppStateLayerBuilder::New(livesState, "Lives Inventory Layer").Exit(livesState, back).Build();
    // The game state is the hub: the lobby, the reload state and the lives inventory are reached
    // from it, and startGame leads back from the first two. The inventory is a layer of its own
    // and is left by the back trigger.
    appLayer = flow::AppStateLayerBuilder::New(gameState, "Application Layer")
                   .Connect(gameState, lobbyState, returnToMenuConfirmed)
                   .Connect(gameState, reloadState, reload)
                   .Connect(gameState, *livesLayer, livesInventory)
                   .Connect(lobbyState, gameState, startGame)
                   .Connect(reloadState, gameState, startGame)
                   .Build();
    machine->AddLayers({appLayer});
    machine->AddLayers({livesLayer});
    // The task is not awaited. It completes while the two frames below are stepped, so the game
    // state is current when the constructor returns.
    machine->Start().Forget();
    Frames(2);
  }
  // A copy would share the scopes and dispose them a second time.
  LevelFlowRig(const LevelFlowRig&) = delete;
  LevelFlowRig& operator=(const LevelFlowRig&) = delete;
  // The scene goes first because its scope is a child of the application's and its layers are
  // still in the machine. EndScene returns early when the test has already unloaded the scene.
  virtual ~LevelFlowRig() {
    EndScene();
    app_->Dispose();
  }

  // A fixed step makes the timing repeatable: three frames are 0.05 s, and the eight of
  // WaitForInput are about 0.133 s, past the 0.1 s limit with some room for rounding.
  static constexpr double kFrame = 1.0 / 60.0;
  void Frames(int count = 1) { loop_.StepFrames(count, kFrame); }
  // Frames enough for the 0.1 s before the end screens take taps.
  void WaitForInput() { Frames(8); }

  // Loads the level scene: its scope pushes the level's layer, which
  // reaches play within a few frames.
  // `configure` runs instead of registering the doubles of the screens.
  void StartScene(const std::function<void(engine::di::ContainerBuilder&)>& configure = {}) {
    // New presenters for each scene, so counts start from zero and pointers kept from an earlier
    // scene no longer lead to the current screens. They are created even when `configure` is
    // given, but are then not registered.
    presenters = std::make_unique<ScenePresenters>(journal);
    // End a running scene before starting the next, as the handle is simply replaced here.
    scene_ = app_->CreateChild("Gameplay", [this, &configure](engine::di::ContainerBuilder& b) {
      GameplayFlowInstaller::Install(b);
      // Later registrations win: the doubles stand in for the real screens.
      if (configure)
        configure(b);
      else
        presenters->Register(b);
    });
    Frames(3);
  }
  // A player on level 1 of `levelCount` levels, in the lobby.
  void StartInTheLobby(int levelCount) {
    // The default ten levels are dropped first, so exactly levels 1 to `levelCount` exist; with 0
    // there is none.
    loader->available.clear();
    for (int n = 1; n <= levelCount; ++n) loader->available.insert(n);
    progression->SetCurrentLevel(1);
    // Works from the game state, the one connected to the lobby by this trigger, so call it while
    // no level is loaded.
    returnToMenuConfirmed->Fire();
    Frames(2);
  }
  // From the lobby: start, win by the debug tap, collect, and back in the
  // lobby with the scene unloaded. False when the lobby was not reached.
  bool PlayOneLevelFromTheLobby() {
    // The probe for the game state loads nothing, so the scene is started by hand once the move
    // from the lobby has settled.
    startGame->Fire();
    Frames(2);
    StartScene();
    presenters->main->clickWin.Raise();
    Frames(2);
    WaitForInput();
    presenters->win->collect.Raise();
    Frames(3);
    // Read before the scene is unloaded, to show that the collect tap itself led to the lobby.
    const bool inLobby = CurrentName() == "lobby";
    EndScene();
    // Emptied so that many rounds in a row do not pile up notes. The scene is unloaded even when
    // the result is false, which leaves the rig without a level either way.
    journal->clear();
    return inLobby;
  }
  // Unloads the level scene.
  void EndScene() {
    if (!scene_) return;
    // A weak pointer, so a test can ask whether the scope was really freed without keeping it
    // alive.
    lastScene = scene_;
    // Dispose tears the scope down at a known moment, even if something still holds a pointer to
    // it, and the reset then gives up the rig's own share. The frames after it let the machine
    // settle without the level's layers.
    scene_->Dispose();
    scene_.reset();
    Frames(2);
  }
  // Null while no scene is loaded.
  template <class T>
  std::shared_ptr<T> FromScene() const {
    return scene_ ? scene_->Resolve<T>() : nullptr;
  }
  [[nodiscard]] flow::AppState* Current() const { return machine->CurrentState(); }
  // The level's current state by name ("none" outside the level's layer).
  [[nodiscard]] std::string CurrentName() const {
    const flow::AppState* state = Current();
    // A state with screen analytics is wrapped, and the wrapper's address differs from that of the
    // state in the scope. The inner state is taken so that the comparison of addresses below can
    // match.
    if (const auto* decorated = dynamic_cast<const app::AppStateWithScreenAnalyticsDecorator*>(state))
      state = &decorated->Inner();
    // Without a scene the first eight entries are null, so a state of the application is still
    // found by the last four.
    const std::vector<std::pair<const flow::AppState*, const char*>> names{
        {FromScene<InitialGameplayState>().get(), "initial"},
        {FromScene<PrepareMainGameplayState>().get(), "prepare"},
        {FromScene<MainGameplayState>().get(), "main"},
        {FromScene<WinGameplayState>().get(), "win"},
        {FromScene<LoseGameplayState>().get(), "lose"},
        {FromScene<SettingsGameplayState>().get(), "settings"},
        {FromScene<SettingsConfirmExitGameplayState>().get(), "confirmExit"},
        {FromScene<SettingsConfirmRestartGameplayState>().get(), "confirmRestart"},
        {gameState.get(), "game"},
        {lobbyState.get(), "lobby"},
        {reloadState.get(), "reload"},
        {livesState.get(), "livesInventory"}};
    for (const auto& [candidate, name] : names)
      if (candidate == state) return name;
    // A state not in the list ends here, such as one belonging to the shop overlay.
    return "other";
  }
  // Lists the layers now on the stack, the lowest first, as in "Application Layer" before
  // "Gameplay Layer".
  std::vector<std::string> StackNames() const {
    std::vector<std::string> out;
    for (const flow::AppStateLayer* layer : machine->ActiveLayers()) out.push_back(layer->DisplayName());
    return out;
  }
  // Lists the layers known to the machine whether or not they are on the stack, so it shows what a
  // scene added and what it left behind.
  std::vector<std::string> Registry() const {
    std::vector<std::string> out;
    for (const auto& layer : machine->Layers()) out.push_back(layer->DisplayName());
    return out;
  }
  // Empties the list in place and leaves the pointer alone, because the doubles hold the same
  // pointer and must go on writing to the list that is read here.
  Journal Take() { return std::exchange(*journal, {}); }
  // Compares whole lines: "GrantReward coins 5" does not match "GrantReward coins 50".
  static bool Has(const Journal& journal, const std::string& line) {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }
  static int CountOf(const Journal& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }

  // Declared first and so destroyed last, after the scopes and the machine that run on it.
  engine::PlayerLoop loop_;
  // Must stay above the doubles: members are initialised in the order of declaration, and their
  // initialisers pass this pointer on.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<flow::AppStateMachine> machine = std::make_shared<flow::AppStateMachine>();
  std::shared_ptr<app::BackTrigger> back = std::make_shared<app::BackTrigger>();
  std::shared_ptr<app::ReturnToMenuAttemptedTrigger> returnToMenuAttempted =
      std::make_shared<app::ReturnToMenuAttemptedTrigger>();
  std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmed =
      std::make_shared<app::ReturnToMenuConfirmedTrigger>();
  std::shared_ptr<app::ReloadGameSceneTrigger> reload = std::make_shared<app::ReloadGameSceneTrigger>();
  std::shared_ptr<app::LivesInventoryTrigger> livesInventory = std::make_shared<app::LivesInventoryTrigger>();
  std::shared_ptr<app::LoseOfferPurchaseTrigger> loseOfferPurchase = std::make_shared<app::LoseOfferPurchaseTrigger>();
  std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompleted =
      std::make_shared<app::LoseOfferCompletedTrigger>();
  std::shared_ptr<app::GlimoShopTrigger> shopTrigger = std::make_shared<app::GlimoShopTrigger>();
  // Fired by hand to enter a level from the lobby or after a reload. It is a different type from
  // the forward trigger inside the level.
  std::shared_ptr<Calmorren::Game::ForwardTrigger> startGame = std::make_shared<Calmorren::Game::ForwardTrigger>();
  std::shared_ptr<Lives> lives = std::make_shared<Lives>(journal);
  std::shared_ptr<InfiniteLives> infiniteLives = std::make_shared<InfiniteLives>();
  std::shared_ptr<Coins> coins = std::make_shared<Coins>();
  // Takes the coins double declared just above, so that a granted reward shows up in the balance;
  // the two must keep this order.
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>(journal, coins);
  std::shared_ptr<test_support::FixedUserProgression> progression =
      std::make_shared<test_support::FixedUserProgression>();
  // The real class and not a double. It belongs to the rig, so it outlives a scene and can still
  // be asked about the level after the unload.
  std::shared_ptr<LevelProgression> levelProgression = std::make_shared<LevelProgression>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>(journal);
  std::shared_ptr<GameStartEnd> gameStartEnd = std::make_shared<GameStartEnd>(journal);
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>(journal);
  std::shared_ptr<GameDataCounter> counter = std::make_shared<GameDataCounter>(journal);
  std::shared_ptr<MetaData> metaData = std::make_shared<MetaData>();
  std::shared_ptr<AdManager> ads = std::make_shared<AdManager>(journal);
  std::shared_ptr<NotificationTip> tip = std::make_shared<NotificationTip>(journal);
  std::shared_ptr<Transition> transition = std::make_shared<Transition>(journal);
  std::shared_ptr<Audio> audio = std::make_shared<Audio>(journal);
  // Starts at level 3 with 0 coins, a level unlike the current one, so a test can tell whether a
  // win changed more than the coins.
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::LastSeenProgress>> lastSeen =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::LastSeenProgress>>(app::LastSeenProgress{3, 0});
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::AppSettingsData>> appSettings =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::AppSettingsData>>(app::AppSettingsData{});
  std::shared_ptr<AppSettingsService> appSettingsService = std::make_shared<AppSettingsService>(journal);
  std::shared_ptr<NoCamera> camera = std::make_shared<NoCamera>();
  std::shared_ptr<Network> network = std::make_shared<Network>();
  std::shared_ptr<ShopStates> shopStates = std::make_shared<ShopStates>(journal);
  std::shared_ptr<ShopControllers> shopControllers = std::make_shared<ShopControllers>(journal);
  std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources = MakeViewSources(journal);
  std::shared_ptr<LoseOffer> loseOffer = std::make_shared<LoseOffer>(journal);
  std::shared_ptr<RewardsManager> rewardsManager = std::make_shared<RewardsManager>(journal);
  std::shared_ptr<flow::AssetSource<GlimoNoInternetConnectionView>> noInternetView =
      std::make_shared<flow::AssetSource<GlimoNoInternetConnectionView>>(
          flow::AssetSource<GlimoNoInternetConnectionView>::FromKey(std::string(kNoInternetConnectionViewPrefab)));

  // These names serve as note prefixes and match the ones CurrentName returns for the same states.
  std::shared_ptr<AppStateProbe> gameState = std::make_shared<AppStateProbe>("game", journal);
  std::shared_ptr<AppStateProbe> lobbyState = std::make_shared<AppStateProbe>("lobby", journal);
  std::shared_ptr<AppStateProbe> reloadState = std::make_shared<AppStateProbe>("reload", journal);
  std::shared_ptr<AppStateProbe> livesState = std::make_shared<AppStateProbe>("livesInventory", journal);
  std::shared_ptr<flow::AppStateLayer> appLayer;
  std::shared_ptr<flow::AppStateLayer> livesLayer;
  // Null until the first StartScene, and kept after EndScene, so the counts of a closed scene can
  // still be read.
  std::unique_ptr<ScenePresenters> presenters;
  // The scene unloaded last.
  std::weak_ptr<engine::di::LifetimeScope> lastScene;

  // Parent of each scene scope, and declared before scene_ so that the child's pointer is released
  // first.
  std::shared_ptr<engine::di::LifetimeScope> app_;
  std::shared_ptr<engine::di::LifetimeScope> scene_;
};

}  // namespace level::gameplay::testing
