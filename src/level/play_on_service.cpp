/*
 * Computes the price of a revive, which changes by a configured factor with each revive already
 * made.
 */
#include "level/play_on_service.h"

#include <cmath>
#include <stdexcept>

#include "foundation/math_utils.h"

namespace level {

int PlayOnService::GetRevivePrice(int reviveCount) const {
  const auto config = gameEndFlowSource_->Load().Result;
  if (!config) throw std::runtime_error("PlayOnService: no \"game_end_flow\" configuration record");
  const app::PlayOn& playOn = config->playOn;
  // The first price is returned as configured, without rounding.
  if (reviveCount <= 0) return playOn.priceCoins;
  // With priceCoins 100, priceMultiplier 1.2 and reviveCount 2 this is 144, which rounds to 140.
  const float price =
      std::pow(playOn.priceMultiplier, static_cast<float>(reviveCount)) * static_cast<float>(playOn.priceCoins);
  return foundation::MathUtils::RoundToNearest10(price);
}

}  // namespace level
