/*
 * Wraps one level record as a playable level and derives its analytics sub-type from it. The
 * end-condition lists start empty and are filled through the mutable references.
 */
#pragma once

#include <utility>

#include "level/api/i_level.h"
#include "level/api/level_config.h"

namespace level {

// The level of a bottle puzzle, built from one level record.
class UlvenardeLevel final : public ILevel {
 public:
  // The checks read levelConfig_, because the parameter has already been moved from.
  explicit UlvenardeLevel(Game::Configs::LevelConfig levelConfig) : levelConfig_(std::move(levelConfig)) {
    if (!levelConfig_.BottlesNeedFill.empty()) gameSubType_ = analytics::GameSubType::Figure;
    // Orders take precedence over need-fill.
    if (!levelConfig_.Orders.ColorOrders.empty()) gameSubType_ = analytics::GameSubType::Orders;
  }

  [[nodiscard]] const Game::Configs::LevelConfig& LevelConfig() const { return levelConfig_; }
  // Leaves the sub-type and both condition lists as they were; follow with SetGameSubType when the
  // new record has another kind of goal.
  void SetLevelConfig(Game::Configs::LevelConfig levelConfig) { levelConfig_ = std::move(levelConfig); }
  [[nodiscard]] std::string Guid() const override { return levelConfig_.Guid; }
  EndConditions& LoseLevelEndConditions() override { return lose_; }
  EndConditions& WinLevelEndConditions() override { return win_; }
  [[nodiscard]] analytics::GameType GameType() const override { return analytics::GameType::Main; }
  [[nodiscard]] analytics::GameSubType GameSubType() const override { return gameSubType_; }
  void SetGameSubType(analytics::GameSubType subType) { gameSubType_ = subType; }

 private:
  Game::Configs::LevelConfig levelConfig_;
  EndConditions win_;
  EndConditions lose_;
  // Stays Orders for a record with neither need-fill bottles nor orders.
  analytics::GameSubType gameSubType_ = analytics::GameSubType::Orders;
};

}  // namespace level
