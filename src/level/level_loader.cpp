/*
 * Assembles a playable level from a stored record: it fetches the record, wraps it in a level
 * object and appends a win condition with its goal for each kind of objective the record holds. A
 * record with neither kind yields a level with no win conditions from here.
 */
#include "level/level_loader.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "level/api/goal.h"
#include "level/api/goal_win_condition.h"
#include "level/api/ulvenarde_level.h"

namespace level {
namespace {

constexpr const char* kFiguresGoal = "figures";
constexpr const char* kOrdersGoal = "orders";

}  // namespace

LevelLoader::LevelLoader(std::shared_ptr<IChapterService> chapterService,
                         std::shared_ptr<engine::di::IObjectResolver> objectResolver)
    : chapterService_(std::move(chapterService)), objectResolver_(std::move(objectResolver)) {}

std::shared_ptr<ILevel> LevelLoader::LoadLevel(int levelNumber) {
  auto config = chapterService_->GetLevelConfigForLevel(levelNumber);
  if (!config) return nullptr;
  // The configuration is moved into the level, so from here on it must be read through record,
  // which refers to the level's own copy.
  auto level = std::make_shared<UlvenardeLevel>(std::move(*config));
  const Game::Configs::LevelConfig& record = level->LevelConfig();
  if (!record.BottlesNeedFill.empty()) {
    // Only the first need-fill bottle sets the target.
    const int index = record.BottlesNeedFill.front().EntityIndex;
    // Checked here because the index is used below to access Bottles directly.
    if (index < 0 || index >= static_cast<int>(record.Bottles.size())) {
      engine::Log::Error(fmt::format("Level {0}: need-fill entity index {1} is outside its {2} bottles", levelNumber,
                                     index, record.Bottles.size()));
      return nullptr;
    }
    // The goal is the free space left in the bottle: capacity 4 with 1 start colour gives a goal
    // of 3.
    const auto& bottle = record.Bottles[static_cast<std::size_t>(index)];
    auto condition = objectResolver_->Resolve<LevelCompleteTargetBottlesWinCondition>();
    condition->SetGoal(
        std::make_shared<Goal>(kFiguresGoal, bottle.Capacity - static_cast<int>(bottle.StartColorsId.size())));
    level->WinLevelEndConditions().push_back(std::move(condition));
  }
  // Independent of the block above, not an alternative to it. The goal is the number of orders, so
  // five orders give a goal of 5.
  if (!record.Orders.ColorOrders.empty()) {
    auto condition = objectResolver_->Resolve<LevelCompleteAllOrdersWinCondition>();
    condition->SetGoal(std::make_shared<Goal>(kOrdersGoal, static_cast<int>(record.Orders.ColorOrders.size())));
    level->WinLevelEndConditions().push_back(std::move(condition));
  }
  return level;
}

}  // namespace level
