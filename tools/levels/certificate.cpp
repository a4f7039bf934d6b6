#include "levels/certificate.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/win_trigger.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/api/i_level_progression.h"
#include "level/api/ulvenarde_level.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_big_bottles_controller.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/model/model_dictionaries.h"

namespace levels {
namespace {

// What the gameplay layer would hold while the level is played.
class ReplayStatus final : public level::IGameplayStatus {
 public:
  [[nodiscard]] Status CurrentStatus() const override { return status_; }
  engine::Event<>& GameplayStatusChanged() override { return changed_; }
  void ChangeStatus(Status status) override {
    if (status == status_) return;
    status_ = status;
    changed_.Raise();
  }
  void Reset() override { status_ = Status::InProgress; }

 private:
  Status status_ = Status::InProgress;
  engine::Event<> changed_;
};

class ReplayProgression final : public level::ILevelProgression {
 public:
  explicit ReplayProgression(std::shared_ptr<level::ILevel> level) : level_(std::move(level)) {}
  engine::Event<>& RevivesCountChanged() override { return revivesChanged_; }
  engine::Event<>& LevelNumberChanged() override { return numberChanged_; }
  [[nodiscard]] std::shared_ptr<level::ILevel> CurrentLevel() const override { return level_; }
  void SetCurrentLevel(std::shared_ptr<level::ILevel> level) override { level_ = std::move(level); }
  level::IGameplayStatus& GameplayStatus() override { return status_; }
  [[nodiscard]] int LevelNumber() const override { return 0; }
  void SetLevelNumber(int) override {}
  [[nodiscard]] int RevivesCount() const override { return 0; }
  void SetRevivesCount(int) override {}
  [[nodiscard]] bool ForceLose() const override { return false; }
  void SetForceLose(bool) override {}
  [[nodiscard]] bool IsReplay() const override { return false; }
  void SetIsReplay(bool) override {}
  [[nodiscard]] std::shared_ptr<level::ILevelEndCondition> GetLoseReason() const override { return nullptr; }
  void ResetProgression() override { status_.Reset(); }

 private:
  std::shared_ptr<level::ILevel> level_;
  ReplayStatus status_;
  engine::Event<> revivesChanged_;
  engine::Event<> numberChanged_;
};

class CountingStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override { ++moves; }
  void IncreaseGoalProgress(const std::string&) override {}
  int moves = 0;
};

// The models as the level assembly builds them.
std::shared_ptr<puzzle::BottleModelDictionary> BuildBottles(const Game::Configs::LevelConfig& level) {
  auto bottles = std::make_shared<puzzle::BottleModelDictionary>();
  for (std::size_t i = 0; i < level.Bottles.size(); ++i) {
    const auto& entry = level.Bottles[i];
    const auto index = static_cast<std::int32_t>(i);
    bottles->Add(index, std::make_shared<puzzle::BottleModel>(index, entry.Capacity, entry.Position, entry.ViewId,
                                                              entry.StartColorsId));
  }
  for (const auto& entry : level.BottlesNeedFill) bottles->TryGetValue(entry.EntityIndex)->BlockerForPop().BlockBy("NEED_FILL");
  for (const auto& entry : level.BottlesHiddenColors) {
    auto& colors = bottles->TryGetValue(entry.EntityIndex)->Colors();
    const auto hidden = std::min(colors.size(), static_cast<std::size_t>(std::max(entry.Amount, 0)));
    for (std::size_t i = 0; i < hidden; ++i) colors[i].IsHidden = true;
  }
  return bottles;
}

using OnBottle = std::function<void(puzzle::BottleModel&)>;

std::string Describe(std::size_t index, Move move) {
  return "pour " + std::to_string(index + 1) + " (" + std::to_string(move.from) + " -> " + std::to_string(move.to) + ")";
}

}  // namespace

Certificate ReplayInGame(const Game::Configs::LevelConfig& level, Goal goal, std::span<const Move> moves) {
  // The controllers log every tap; a replay keeps quiet.
  engine::LogCapture quiet;
  engine::PlayerLoop loop;
  auto bottles = BuildBottles(level);
  const auto count = static_cast<int>(level.Bottles.size());

  // The pour being replayed, and the first one that completed a need-fill
  // bottle (the one that decides the win).
  std::size_t poured = 0;
  std::size_t decidedAt = moves.size();
  // The bottle presenter locks a bottle once it reports its completion.
  std::vector<engine::ScopedSubscription> locks;
  for (int i = 0; i < count; ++i) {
    auto& bottle = *bottles->TryGetValue(i);
    locks.emplace_back(bottle.OnFullColorCompleted, OnBottle([](puzzle::BottleModel& completed) {
                         completed.BlockerForPush().BlockBy("COMPLETED_BOTTLE");
                         completed.BlockerForPop().BlockBy("COMPLETED_BOTTLE");
                       }));
  }

  auto stats = std::make_shared<CountingStats>();
  auto winTrigger = std::make_shared<app::WinTrigger>();
  bool won = false;
  engine::ScopedSubscription onWin(winTrigger->Fired, std::function<void()>([&won] { won = true; }));
  std::unique_ptr<puzzle::LevelWinWhenAllCompletedBigBottlesController> winController;
  if (goal == Goal::FillNeedFill) {
    winController = std::make_unique<puzzle::LevelWinWhenAllCompletedBigBottlesController>(
        std::make_shared<puzzle::BottleNeedFillConfigs>(level.BottlesNeedFill), bottles, winTrigger,
        std::make_shared<puzzle::TasksGroupService>(),
        std::make_shared<ReplayProgression>(std::make_shared<level::UlvenardeLevel>(level)), stats);
    winController->Start();
    for (const auto& entry : level.BottlesNeedFill)
      locks.emplace_back(bottles->TryGetValue(entry.EntityIndex)->OnFullColorCompleted,
                         OnBottle([&](puzzle::BottleModel&) { decidedAt = std::min(decidedAt, poured); }));
  }

  puzzle::BottlesMovesController controller(stats);
  Certificate certificate;
  for (; poured < moves.size(); ++poured) {
    const Move move = moves[poured];
    if (move.from < 0 || move.from >= count || move.to < 0 || move.to >= count) {
      certificate.failure = Describe(poured, move) + " names no bottle";
      return certificate;
    }
    const int before = stats->moves;
    controller.TrySelect(*bottles->TryGetValue(move.from));
    controller.TrySelect(*bottles->TryGetValue(move.to));
    if (stats->moves != before + 1) {
      controller.ClearSelection(true);
      certificate.failure = Describe(poured, move) + " is refused by the game";
      return certificate;
    }
  }

  if (goal == Goal::FillNeedFill) {
    if (decidedAt + 1 < moves.size()) {
      certificate.failure = "the level is won by " + Describe(decidedAt, moves[decidedAt]) + ", before the last pour";
      return certificate;
    }
    // The win fires half a second after the animation queues are idle.
    loop.StepUntil([&won] { return won; }, 240, 1.0 / 60.0);
    if (!won) certificate.failure = "the game's win trigger did not fire";
    if (winController) winController->Dispose();
  } else {
    for (int i = 0; i < count && certificate.failure.empty(); ++i) {
      const auto& bottle = *bottles->TryGetValue(i);
      if (!bottle.IsEmpty() && !(bottle.IsFull() && bottle.IsFullAndAllSingleColor()))
        certificate.failure = "bottle " + std::to_string(i) + " is not sorted at the end";
    }
  }
  certificate.won = certificate.failure.empty();
  return certificate;
}

}  // namespace levels
