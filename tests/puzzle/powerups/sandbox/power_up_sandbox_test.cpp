/*
 * Plays small levels with queued pointer presses on a hand-stepped clock, then checks the bottle
 * models, the stock, the overlays, the sounds and the log. Open() turns color lists into level
 * JSON, parses it, registers the services, builds the gameplay scope and the level scope under it,
 * and waits for the opening animations. The helpers that reach bottles, buttons or task queues
 * need those scopes, so Open() comes first in a test. Prefs, inventory and audio belong to the
 * fixture and are shared with the game, so a test can preset them before Open() and read them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/first_level_tutorial_config.h"
#include "app/api/win_trigger.h"
#include "app/sandbox/world_screen_presenter.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "foundation/memory_data_sources.h"
#include "level/api/ulvenarde_level.h"
#include "level/level_config_json.h"
#include "level/level_progression.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/assembly/gameplay_scope.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/model/bottle_notation.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "puzzle/powerups/power_up_undo_controller.h"
#include "puzzle/powerups/sandbox/power_up_sandbox_ui.h"
#include "puzzle/powerups/sandbox/sandbox_bottom_bar.h"
#include "puzzle/powerups/sandbox/sandbox_shuffle_overlay.h"
#include "puzzle/powerups/sandbox/sandbox_tutorial_tap_overlay.h"
#include "puzzle/presenter/bottle_presentation_installer.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace puzzle {
namespace {

using Strings = std::vector<std::string>;

// Keeps bools only: the float, int and string setters drop their value and the getters hand back
// the caller's default.
class MemoryPrefs final : public foundation::IPlayerPrefs {
 public:
  [[nodiscard]] float GetFloat(std::string_view, float d) const override { return d; }
  [[nodiscard]] int GetInt(std::string_view, int d) const override { return d; }
  [[nodiscard]] std::string GetString(std::string_view, std::string_view d) const override { return std::string(d); }
  [[nodiscard]] bool GetBool(std::string_view key, bool d) const override {
    const auto it = bools.find(std::string(key));
    return it == bools.end() ? d : it->second;
  }
  void SetFloat(std::string_view, float, foundation::PlayerPrefsDiskSavingMode) override {}
  void SetInt(std::string_view, int, foundation::PlayerPrefsDiskSavingMode) override {}
  void SetString(std::string_view, std::string_view, foundation::PlayerPrefsDiskSavingMode) override {}
  // A write in another mode than Immediate shows in `bools` at once but reaches `saved` only with
  // the next Save().
  void SetBool(std::string_view key, bool value, foundation::PlayerPrefsDiskSavingMode mode) override {
    bools[std::string(key)] = value;
    if (mode == foundation::PlayerPrefsDiskSavingMode::Immediate) saved[std::string(key)] = value;
  }
  // Like DeleteKey, this ignores the mode: `saved` keeps its old entries until Save() copies
  // `bools` over it.
  void DeleteAll(foundation::PlayerPrefsDiskSavingMode) override { bools.clear(); }
  void DeleteKey(std::string_view key, foundation::PlayerPrefsDiskSavingMode) override {
    bools.erase(std::string(key));
  }
  [[nodiscard]] bool HasKey(std::string_view key) const override { return bools.contains(std::string(key)); }
  void Save() override { saved = bools; }

  std::map<std::string, bool> bools;
  // Plays the part of the disk, so a test can tell a value that was really saved from one merely
  // set.
  std::map<std::string, bool> saved;
};

class UncountedStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override {}
  void IncreaseGoalProgress(const std::string&) override {}
};

class SilentHaptics final : public device::IHapticService {
 public:
  void TriggerGlimoType(device::GlimoHapticType) override {}
  void ChangeHapticState(bool) override {}
  void TriggerStandardType(Calmorren::HapticFeedback::HapticType) override {}
  void TriggerCustomShapes(const std::vector<device::HapticShapeConfig>&) override {}
};

// The bottles, then an empty need-fill bottle to win the level with.
std::string LevelJson(const std::vector<std::vector<int>>& bottles) {
  // Both arrays start as null and become arrays at their first push_back.
  nlohmann::ordered_json level;
  const auto add = [&](double x, int viewId, const std::vector<int>& colors) {
    level["Bottles"].push_back({{"Position", {{"x", x}, {"y", 0.0}, {"z", 0.0}}},
                                {"ViewId", viewId},
                                {"Capacity", 4},
                                {"StartColorsId", colors}});
  };
  // Bottles stand 14 apart from x = -14: three of them get -14, 0 and 14, and the need-fill bottle
  // follows at 28.
  for (std::size_t i = 0; i < bottles.size(); ++i) add(-14.0 + 14.0 * static_cast<double>(i), 0, bottles[i]);
  add(-14.0 + 14.0 * static_cast<double>(bottles.size()), 1, {});
  // The added bottle is not in `bottles`, so its index equals the list's size: 3 after three
  // bottles.
  level["BottlesNeedFill"].push_back({{"EntityIndex", bottles.size()}});
  return level.dump();
}

// A level of the sandbox with its power-ups and tutorial, played with the
// pointer on a controlled clock.
class PowerUpSandboxTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // Ten seconds of game time, the bound that keeps Settle() from looping forever on a queue that
  // never drains.
  static constexpr int kMaxFrames = 60 * 10;

  PowerUpSandboxTest() {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().set_position({0, 0, -10});
    camera = &object->AddComponent<engine::Camera>();
    camera->set_orthographicSize(5.5f);
    // Pointer presses find the bottles' 2D colliders through this raycaster.
    object->AddComponent<engine::Physics2DRaycaster>();
  }
  // The body runs before any member is destroyed, so the scope is disposed while the loop, log and
  // UI still exist. The check covers a test that ends without Open().
  ~PowerUpSandboxTest() override {
    if (gameplayScope) gameplayScope->Dispose();
  }

  void Open(const std::vector<std::vector<int>>& bottles, int levelNumber,
            std::optional<std::vector<app::FirstLevelTutorialStepConfig>> tutorialSteps = std::nullopt) {
    auto progression = std::make_shared<level::LevelProgression>();
    progression->SetCurrentLevel(
        std::make_shared<level::UlvenardeLevel>(Game::Configs::ParseLevelConfig(LevelJson(bottles))));
    progression->SetLevelNumber(levelNumber);
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(progression).As<level::ILevelProgression>();
    builder.RegisterInstance(std::make_shared<UncountedStats>()).As<analytics::IGameplayStatsTracker>();
    builder.RegisterInstance(std::make_shared<app::WinTrigger>());
    builder.RegisterInstance(std::make_shared<GameplayPrefabHandles>(GameplayPrefabHandles::Shipped()));
    builder
        .RegisterInstance(
            std::make_shared<Calmorren::Data::ScriptableObjectDataSource<ColorsPlateConfig>>(ColorsPlateConfig{}))
        .As<Calmorren::Data::IDataSource<ColorsPlateConfig>>();
    builder.RegisterInstance(audio).As<meta::AudioService>();
    builder.RegisterInstance(std::make_shared<SilentHaptics>()).As<device::IHapticService>();
    builder.RegisterInstance(std::make_shared<sandbox::WorldScreenPresenter>(engine::Vector3{}, engine::Vector2{5, 8}))
        .As<level::MainGameplayScreenPresenter>();
    builder.RegisterInstance(std::make_shared<BottlePresentationInstaller>()).As<IGameplayPresentationInstaller>();
    // The game gets the fixture's own inventory and prefs, so the tests read the very objects it
    // changes. This has to precede the tutorial override below, which counts only as the later
    // registration.
    ui = InstallPowerUpSandboxUi(builder, *camera, {inventory, prefs, nullptr});
    // The latest registration wins.
    if (tutorialSteps)
      builder.RegisterInstance(std::make_shared<app::FirstLevelTutorialConfigScriptableObject>(*tutorialSteps));
    RegisterGameplayModes(builder);
    gameplayScope = builder.Build("Gameplay");
    levelScope = CreateLevelScope(*gameplayScope);
    // Settle() resolves the task queues from levelScope, so it can run only once that is set.
    Settle();
  }

  // Indices follow the list given to Open(), with the need-fill bottle last. The result is
  // dereferenced unchecked, so the index must exist.
  BottleModel& Bottle(int index) { return *levelScope->Resolve<BottleModelDictionary>()->TryGetValue(index); }
  PowerUpModel& PowerUp(meta::PowerUpType type) {
    return *levelScope->Resolve<PowerUpModelDictionary>()->Require(type);
  }
  // Button 0 is undo and 1 is shuffle; 2 is the one that needs a free slot.
  SandboxPowerUpButton& Button(int index) { return ui->bottomBar->Button(static_cast<std::size_t>(index)); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.StepFrame(kFrame);
  }
  // Press and release go into separate frames, so a tap takes two frames and the game has already
  // reacted when this returns.
  void TapScreen(engine::Vector2 screen) {
    auto& input = loop.Service<engine::Input>();
    input.QueuePointer(screen, true);
    Step();
    input.QueuePointer(screen, false);
    Step();
  }
  // A failed ASSERT leaves only this helper; the calling test carries on without the tap.
  void TapBottle(int index) {
    const auto presenter = levelScope->Resolve<BottlePresenterDictionary>()->TryGetValue(index);
    ASSERT_TRUE(presenter && presenter->View());
    const auto& handler = presenter->View()->ClickHandler;
    const auto* collider = handler->GetComponent<engine::BoxCollider2D>();
    // Aims at the collider's centre in its current place, so a bottle that has been moved is still
    // hit.
    const engine::Vector3 point = handler->transform().TransformPoint({collider->offset().x, collider->offset().y, 0});
    TapScreen(camera->WorldToScreenPoint(point).xy());
  }
  void TapButton(int index) {
    // Corners 0 and 2 are opposite, so their mean is the button's centre: (100, 40) and (200, 80)
    // give (150, 60).
    const auto corners = Button(index).ButtonGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    TapScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }
  void Settle() {
    auto tasks = levelScope->Resolve<TasksGroupService>();
    for (int i = 0; i < kMaxFrames; ++i) {
      // Stepping comes before the check, so work caused by the last tap gets a frame to enter the
      // queues before they are judged idle.
      Step();
      if (!tasks->IsAnyRunning()) break;
    }
    Step(2);
  }
  // Bottom layer first, separated by spaces: {1, 2, 2} reads "1 2 2" and an empty bottle "".
  std::string Layers(int index) { return testing::Describe(Bottle(index)); }

  // Members are destroyed in reverse order, so the level scope goes first, then the gameplay
  // scope, and the loop last.
  engine::PlayerLoop loop;
  engine::LogCapture log;
  engine::Camera* camera = nullptr;
  std::shared_ptr<testing::RecordingAudio> audio = std::make_shared<testing::RecordingAudio>();
  std::shared_ptr<Calmorren::Inventory::Inventory> inventory = std::make_shared<Calmorren::Inventory::Inventory>(
      "main_inventory", std::make_shared<testing::MemoryInventoryStorage>());
  std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
  std::shared_ptr<PowerUpSandboxUi> ui;
  std::shared_ptr<engine::di::LifetimeScope> gameplayScope;
  std::shared_ptr<engine::di::LifetimeScope> levelScope;
};

TEST_F(PowerUpSandboxTest, TheBarShowsTheGrantedStockAndFollowsTheBlockers) {
  Open({{1, 2, 2}, {}, {3}}, 3);
  // The fixture puts nothing into the inventory, so this stock was granted while the level opened.
  EXPECT_EQ(inventory->GetItemCount("power_up_shuffle"), 2);
  EXPECT_EQ(inventory->GetItemCount("power_up_initialized_shuffle"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Button(i).Badge(), "x2") << i;
  EXPECT_FALSE(Button(0).IsInteractive()) << "nothing to undo yet";
  EXPECT_TRUE(Button(1).IsInteractive());
  EXPECT_FALSE(Button(2).IsInteractive()) << "no free slot, no ad bottle";
}

TEST_F(PowerUpSandboxTest, APourIsUndoneWithTheMouse) {
  Open({{1, 2, 2}, {}, {3}}, 3);
  TapBottle(0);
  TapBottle(1);
  Settle();
  // Both 2s on top move in one pour, leaving bottle 0 with just "1".
  ASSERT_EQ(Layers(1), "2 2");
  ASSERT_TRUE(Button(0).IsInteractive());
  TapButton(0);
  // Checked before Settle(), while the fill animations are still pending.
  EXPECT_EQ(Layers(0), "1 2 2") << "the model changes inside the tap";
  EXPECT_TRUE(levelScope->Resolve<TasksGroupService>()->IsAnyRunning()) << "the fills are queued";
  Settle();
  EXPECT_FALSE(levelScope->Resolve<TasksGroupService>()->IsAnyRunning());
  EXPECT_EQ(Layers(1), "");
  EXPECT_EQ(inventory->GetItemCount("power_up_undo"), 1);
  EXPECT_EQ(Button(0).Badge(), "x1");
  // One undo is still in stock, but the only move has been taken back.
  EXPECT_FALSE(Button(0).IsInteractive());
  EXPECT_TRUE(log.Contains("[Analytics] power-up undo -1 balance 1 from free"));
}

TEST_F(PowerUpSandboxTest, TheShuffleOverlayCancelsWithoutPaying) {
  Open({{1, 2}, {2, 1}, {}}, 3);
  TapButton(1);
  ASSERT_TRUE(ui->shuffleOverlay->IsOpen());
  // While the overlay waits for a choice, neither candidate can be picked up in the ordinary way.
  EXPECT_TRUE(Bottle(0).BlockerForPop().IsBlocked());
  EXPECT_TRUE(Bottle(1).BlockerForPop().IsBlocked());
  // Above the board, where there is no bottle.
  TapScreen({camera->WorldToScreenPoint({0, 4.5f, 0}).x, camera->WorldToScreenPoint({0, 4.5f, 0}).y});
  Settle();
  EXPECT_FALSE(ui->shuffleOverlay->IsOpen());
  EXPECT_FALSE(Bottle(0).BlockerForPop().IsBlocked());
  EXPECT_FALSE(Bottle(1).BlockerForPush().IsBlocked());
  // Stock is paid for a shuffle carried out, not for opening the overlay.
  EXPECT_EQ(inventory->GetItemCount("power_up_shuffle"), 2);
  EXPECT_EQ(Layers(0), "1 2");
}

TEST_F(PowerUpSandboxTest, ATappedCandidateIsShuffledAndPaid) {
  Open({{1, 2}, {2, 1}, {}}, 3);
  TapButton(1);
  TapBottle(1);
  Settle();
  // Two different layers have just one other order, so "2 1" can only become "1 2" and the result
  // needs no fixed random seed.
  EXPECT_EQ(Layers(1), "1 2");
  EXPECT_EQ(inventory->GetItemCount("power_up_shuffle"), 1);
  EXPECT_FALSE(ui->shuffleOverlay->IsOpen());
  EXPECT_EQ(audio->played.back(), "PowerUpPerformShuffle");
  EXPECT_FALSE(Bottle(0).BlockerForPop().IsBlocked()) << "the other candidate is released";
  // The tap counted as the choice of a candidate, not as picking the bottle up.
  EXPECT_FALSE(Bottle(1).IsSelected());
}

TEST_F(PowerUpSandboxTest, TheFirstLevelTutorialGuidesTheFirstPour) {
  Open({{1, 0, 0}, {1, 0, 0}, {}}, 1);
  // 70 frames are about 1.17 s.
  Step(70);  // the tutorial's start delay
  ASSERT_TRUE(ui->tapOverlay->IsShown());
  EXPECT_EQ(ui->tapOverlay->Message(), "Tap the bottle to pick it up");
  TapBottle(1);  // not the highlighted bottle: filtered out
  EXPECT_FALSE(Bottle(1).IsSelected());
  TapBottle(0);
  Step(2);
  EXPECT_TRUE(Bottle(0).IsSelected());
  EXPECT_EQ(ui->tapOverlay->Message(), "Tap here to pour");
  // Read from `saved`, so the flag is on disk already after the first tap, before the pour. A
  // missing key reads as false here and fails the check.
  EXPECT_TRUE(prefs->saved["TutorialFinished"]);
  TapBottle(2);
  Settle();
  EXPECT_EQ(Layers(2), "0 0");
  EXPECT_FALSE(ui->tapOverlay->IsShown());
  const auto lines = log.Messages();
  Strings analytics;
  // rfind at position 0 is a prefix test; it keeps other analytics lines out of the comparison.
  for (const auto& line : lines)
    if (line.rfind("[Analytics] screen", 0) == 0) analytics.push_back(line);
  // The whole list is compared, so the filtered tap on bottle 1 must not have reported an
  // interaction.
  EXPECT_EQ(analytics, (Strings{"[Analytics] screen shown FirstPourTutorialGameScreen from 0",
                                "[Analytics] screen interaction FirstPourTutorialGameScreen 53",
                                "[Analytics] screen interaction FirstPourTutorialGameScreen 54"}));
}

TEST_F(PowerUpSandboxTest, AStepNamingAMissingBottleIsPassedOver) {
  // The board has indices 0 to 3, so 9 names no bottle and 1 does.
  Open({{1, 0, 0}, {1, 0, 0}, {}}, 1,
       std::vector<app::FirstLevelTutorialStepConfig>{{9, "nowhere", {}}, {1, "here", {}}});
  Step(70);
  ASSERT_TRUE(ui->tapOverlay->IsShown());
  EXPECT_EQ(ui->tapOverlay->Message(), "here");
  TapBottle(1);
  Step(2);
  EXPECT_TRUE(Bottle(1).IsSelected());
  EXPECT_FALSE(ui->tapOverlay->IsShown());
  EXPECT_TRUE(log.Contains("[Analytics] screen interaction FirstPourTutorialGameScreen 54"))
      << "the second step of the list reports the second bottle";
}

TEST_F(PowerUpSandboxTest, NoTutorialOnceFinished) {
  // Set before Open(), so the level finds the flag when it starts.
  prefs->bools["TutorialFinished"] = true;
  Open({{1, 0, 0}, {1, 0, 0}, {}}, 1);
  // 1.5 s, longer than the 70 frames after which the other tests already see the overlay.
  Step(90);
  EXPECT_FALSE(ui->tapOverlay->IsShown());
}

}  // namespace
}  // namespace puzzle
