/*
 * Fills the dictionary in two passes, configured entries first and absent types second, so Require
 * finds a model for all three types and Ordered starts with the configured ones.
 */
#include "puzzle/powerups/power_up_models_factory.h"

#include <array>
#include <climits>

#include <fmt/format.h>

#include "engine/runtime/log.h"

namespace puzzle {

std::shared_ptr<PowerUpModelDictionary> CreatePowerUpModels(const app::PowerUpsConfig& config) {
  auto models = std::make_shared<PowerUpModelDictionary>();
  for (const auto& entry : config.PowerUps) {
    if (!models->Add(entry.PowerUpType, std::make_shared<PowerUpModel>(entry.PowerUpType, entry.UnlockAtLevel,
                                                                       entry.StartSoftMoneyCost, entry.StartAmount)))
      engine::Log::Error(
          fmt::format("Power-up configuration lists {0} twice; the first entry is used", ToString(entry.PowerUpType)));
  }
  constexpr std::array kAllTypes{meta::PowerUpType::Undo, meta::PowerUpType::Shuffle, meta::PowerUpType::ExtraFlasks};
  for (const auto type : kAllTypes) {
    if (models->ContainsKey(type)) continue;
    engine::Log::Error(fmt::format("Power-up configuration lacks {0}; it stays blocked", ToString(type)));
    // A cost of 0 is covered by a balance of 0, so the price would not refuse this model; the
    // NOT_CONFIGURED blocker does, and releasing the level lock leaves it in place.
    auto model = std::make_shared<PowerUpModel>(type, INT_MAX, 0, 0);
    model->Blocker().BlockBy(PowerUpModel::NOT_CONFIGURED);
    models->Add(type, std::move(model));
  }
  return models;
}

}  // namespace puzzle
