/*
 * Plays a puzzle level inside a test: a record of bottles is parsed, gameplay and level containers
 * are built around recording doubles, and the test then taps bottles and steps a simulated clock.
 * Open takes a record that Record starts and the test may extend; taps go through the presenters
 * resolved from the level scope. The doubles, the win count and the captured log belong to the
 * fixture and carry over when a test opens a second level, while scopes, models and board are
 * replaced. Close runs at the start of Open and on destruction.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/win_trigger.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/rect_transform.h"
#include "foundation/memory_data_sources.h"
#include "level/api/main_gameplay_screen_presenter.h"
#include "level/api/ulvenarde_level.h"
#include "level/level_config_json.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/assembly/gameplay_scope.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/mechanics/mechanics_test_doubles.h"
#include "puzzle/mechanics/presenters/mechanics_presentation_installer.h"
#include "puzzle/presenter/bottle_presentation_installer.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace puzzle::testing {

// A main screen with a level area and, above it, an orders area.
class TestScreen final : public level::MainGameplayScreenPresenter, public level::MainGameplayScreen {
 public:
  // The level area is 7 high around y = -1 and so ends at 2.5; the orders area, 1.4 high around
  // 3.6, begins at 2.9, which leaves a gap of 0.4 between them.
  TestScreen() {
    level_ = MakeArea("Level Area", {0, -1, 0}, {6, 7});
    orders_ = MakeArea("Orders Area", {0, 3.6f, 0}, {6, 1.4f});
  }
  ~TestScreen() override {
    for (auto* area : {level_.get(), orders_.get()})
      if (area != nullptr) engine::Object::Destroy(&area->gameObject());
  }
  engine::Task<> WaitForInstance() override { return engine::Task<>::CompletedTask(); }
  level::MainGameplayScreen* ScreenInstance() override { return this; }
  void UpdateLayout(bool) override {}
  engine::RectTransform& LevelAreaViewRectTransform() override { return *level_; }
  engine::RectTransform* LevelOrdersViewRectTransform() override { return orders_.get(); }
  // A screen built without an orders area.
  void DropOrdersArea() {
    // The object is destroyed before the reference is reset, because the reference is the way to
    // reach it. After this LevelOrdersViewRectTransform returns null.
    if (orders_) engine::Object::Destroy(&orders_->gameObject());
    orders_.reset();
  }

 private:
  static engine::RectTransform* MakeArea(const char* name, engine::Vector3 centre, engine::Vector2 size) {
    auto& rect = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    rect.set_sizeDelta(size);
    rect.set_position(centre);
    return &rect;
  }
  engine::ObjectRef<engine::RectTransform> level_;
  engine::ObjectRef<engine::RectTransform> orders_;
};

class CountingStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override { ++moves; }
  void IncreaseGoalProgress(const std::string& goal) override { goals.push_back(goal); }
  int moves = 0;
  std::vector<std::string> goals;
};

// A level record with its mechanics, composed as the game composes it, on a
// controlled clock at 60 frames a second.
class MechanicsLevelFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // A hang fails instead of stalling.
  static constexpr double kMaxSeconds = 30;

  // Colours are listed from the bottom up, and the layers short of capacity are free: {-28, {4}}
  // is a bottle at x = -28 with one layer of colour 4 and room for three more.
  struct Bottle {
    float x;
    std::vector<int> colors;
    int capacity = 4;
  };

  MechanicsLevelFixture() {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().set_position({0, 0, -10});
    auto& camera = object->AddComponent<engine::Camera>();
    camera.set_orthographicSize(5.5f);
  }
  // Closing here still finds loop_ alive, since members are destroyed after this body has run.
  ~MechanicsLevelFixture() override { Close(); }

  // Ends the open level, if any, and lets the steps it cancelled unwind.
  void Close() {
    // The scope is disposed while the board still exists, and the two frames at the end come after
    // both have been let go. With nothing open the pointers are null and just the frames run.
    // bottles_, presenters_ and tasks_ stay as they are until the next Open replaces them.
    if (gameplayScope_) gameplayScope_->Dispose();
    if (board_) engine::Object::Destroy(&board_->Parent().gameObject());
    gameplayScope_.reset();
    levelScope_.reset();
    board_.reset();
    Step(2);
  }

  // A bottle's place in the list is the index that Tap, Pour and Playable take. The result is a
  // plain level; a test adds sections such as Orders to it before Open.
  static nlohmann::ordered_json Record(const std::vector<Bottle>& bottles) {
    nlohmann::ordered_json level;
    level["Bottles"] = nlohmann::ordered_json::array();
    for (const auto& bottle : bottles)
      level["Bottles"].push_back({{"Position", {{"x", bottle.x}, {"y", 0.0}, {"z", 0.0}}},
                                  {"ViewId", 0},
                                  {"Capacity", bottle.capacity},
                                  {"StartColorsId", bottle.colors}});
    level["BottlesNeedFill"] = nlohmann::ordered_json::array();
    return level;
  }

  void Open(const nlohmann::ordered_json& record) {
    Close();
    auto progression = std::make_shared<FakeLevelProgression>();
    // The record is turned into text and parsed again, so a test level also passes through the
    // config parser.
    progression->SetCurrentLevel(
        std::make_shared<level::UlvenardeLevel>(Game::Configs::ParseLevelConfig(record.dump())));
    progression->SetLevelNumber(1);
    winTrigger_ = std::make_shared<app::WinTrigger>();
    // Each Open makes a new trigger, but wins_ is not reset and counts over all levels of the
    // test.
    winTrigger_->Fired.Listen([this] { ++wins_; });
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(progression).As<level::ILevelProgression>();
    builder.RegisterInstance(stats_).As<analytics::IGameplayStatsTracker>();
    builder.RegisterInstance(winTrigger_);
    builder.RegisterInstance(std::make_shared<GameplayPrefabHandles>(GameplayPrefabHandles::Shipped()));
    builder.RegisterInstance(ColorsPlate());
    builder.RegisterInstance(audio_).As<meta::AudioService>();
    builder.RegisterInstance(haptics_).As<device::IHapticService>();
    builder.RegisterInstance(adManager_).As<ads::IAdManager>();
    builder.RegisterInstance(metaData_).As<analytics::IMetaDataAnalytics>();
    builder.RegisterInstance(tip_).As<device::INotificationTip>();
    builder.RegisterInstance(screen_).As<level::MainGameplayScreenPresenter>();
    builder.RegisterInstance(std::make_shared<BottlePresentationInstaller>()).As<IGameplayPresentationInstaller>();
    builder.RegisterInstance(std::make_shared<MechanicsPresentationInstaller>()).As<IGameplayPresentationInstaller>();
    RegisterGameplayModes(builder);
    gameplayScope_ = builder.Build("Gameplay");
    levelScope_ = CreateLevelScope(*gameplayScope_);
    bottles_ = levelScope_->Resolve<BottleModelDictionary>();
    presenters_ = levelScope_->Resolve<BottlePresenterDictionary>();
    tasks_ = levelScope_->Resolve<TasksGroupService>();
    board_ = levelScope_->Resolve<BottlesLevelRoot>();
    Step(2);
  }

  void Step(int frames = 1) { loop_.StepFrames(frames, kFrame); }
  // Rounds up to whole frames: 0.04 s steps at t = 0, 0.0167 and 0.0333, three frames or 0.05 s.
  void StepFor(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) loop_.StepFrame(kFrame);
  }
  // Steps until `done` holds; fails after kMaxSeconds. Returns the seconds taken.
  double StepUntil(const std::function<bool()>& done, double cap = kMaxSeconds) {
    double t = 0;
    // The condition is checked before the first frame, so one that already holds costs no time and
    // returns 0. A timeout records a non-fatal failure, and the test goes on from there.
    while (!done()) {
      if (t >= cap) {
        ADD_FAILURE() << "timed out after " << t << " s";
        break;
      }
      loop_.StepFrame(kFrame);
      t += kFrame;
    }
    return t;
  }
  // Returns at once when nothing is running, so the task must have been started before the call.
  void WaitIdle() {
    StepUntil([this] { return !tasks_->IsAnyRunning(); });
  }
  // A tap on bottle `index` as the click handler reports it.
  void Tap(int index) {
    auto presenter = presenters_->TryGetValue(index);
    ASSERT_NE(presenter, nullptr);
    ASSERT_NE(presenter->View(), nullptr);
    auto* handler = presenter->View()->ClickHandler->GetComponent<BottleClickHandler>();
    ASSERT_NE(handler, nullptr);
    handler->OnClicked.Raise();
  }
  // No frame passes between the two taps, so several pours can be issued in the same frame.
  void Pour(int from, int to) {
    Tap(from);
    Tap(to);
  }
  // An index without a bottle counts as not playable; otherwise both blocker chains must be open.
  [[nodiscard]] bool Playable(int index) const {
    const auto bottle = bottles_->TryGetValue(index);
    return bottle && !bottle->BlockerForPop().IsBlocked() && !bottle->BlockerForPush().IsBlocked();
  }

  static std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> ColorsPlate() {
    const auto asset = engine::Resources::Load<engine::JsonAsset>("Puzzle/ColorsPlateConfig");
    // If the asset does not load, the source is built from an empty optional instead of failing
    // here.
    std::optional<ColorsPlateConfig> plate;
    if (asset) plate = ColorsPlateConfig::FromJson(asset->value());
    return std::make_shared<Calmorren::Data::ScriptableObjectDataSource<ColorsPlateConfig>>(std::move(plate));
  }

  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::shared_ptr<CountingStats> stats_ = std::make_shared<CountingStats>();
  std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
  std::shared_ptr<RecordingHaptics> haptics_ = std::make_shared<RecordingHaptics>();
  std::shared_ptr<FakeAdManager> adManager_ = std::make_shared<FakeAdManager>();
  std::shared_ptr<RecordingMetaData> metaData_ = std::make_shared<RecordingMetaData>();
  std::shared_ptr<RecordingTip> tip_ = std::make_shared<RecordingTip>();
  std::shared_ptr<TestScreen> screen_ = std::make_shared<TestScreen>();
  std::shared_ptr<app::WinTrigger> winTrigger_;
  int wins_ = 0;
  std::shared_ptr<engine::di::LifetimeScope> gameplayScope_;
  std::shared_ptr<engine::di::LifetimeScope> levelScope_;
  std::shared_ptr<BottleModelDictionary> bottles_;
  std::shared_ptr<BottlePresenterDictionary> presenters_;
  std::shared_ptr<TasksGroupService> tasks_;
  std::shared_ptr<BottlesLevelRoot> board_;
};

}  // namespace puzzle::testing
