#pragma once

#include <cstdint>

#include "puzzle/model/reactive_dictionary.h"
#include "puzzle/powerups/power_up_shuffle_model.h"

namespace puzzle {

// Shuffle models by bottle index; a model stays once made, until its bottle
// leaves the board.
class PowerUpShuffleModelDictionary : public ReactiveDictionary<std::int32_t, PowerUpShuffleModel> {};

}  // namespace puzzle
