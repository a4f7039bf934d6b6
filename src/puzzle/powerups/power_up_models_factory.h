#pragma once

#include <memory>

#include "app/api/power_ups_config.h"
#include "puzzle/powerups/power_up_model_dictionary.h"

namespace puzzle {

// The level's power-up models from the configuration, in its order. The
// configuration may come from remote data, so it is checked: a repeated
// type keeps its first entry, and every type it lacks still gets a model,
// blocked for good (PowerUpModel::NOT_CONFIGURED), after the configured
// ones; both are logged as errors.
std::shared_ptr<PowerUpModelDictionary> CreatePowerUpModels(const app::PowerUpsConfig& config);

}  // namespace puzzle
