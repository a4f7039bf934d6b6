#pragma once

#include <memory>

#include "app/api/game_end_flow.h"
#include "foundation/data_source.h"
#include "level/api/i_play_on_service.h"

namespace level {

// Revive prices from the game-end configuration, read on every call.
class PlayOnService final : public IPlayOnService {
 public:
  explicit PlayOnService(std::shared_ptr<Calmorren::Data::IDataSource<app::GameEndFlow>> gameEndFlowSource)
      : gameEndFlowSource_(std::move(gameEndFlowSource)) {}

  // priceCoins * priceMultiplier^count rounded to a multiple of 10; throws
  // std::runtime_error when there is no configuration record at all.
  [[nodiscard]] int GetRevivePrice(int reviveCount) const override;

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<app::GameEndFlow>> gameEndFlowSource_;
};

}  // namespace level
