/*
 * Holds the shuffle presenters by bottle index, for lookup and change events.
 */
#pragma once

#include <cstdint>

#include "puzzle/model/reactive_dictionary.h"

namespace puzzle {

class PowerUpShufflePresenter;

class PowerUpShufflePresenterDictionary : public ReactiveDictionary<std::int32_t, PowerUpShufflePresenter> {};

}  // namespace puzzle
