/*
 * Keys button presenters by power-up type; all behaviour comes from ReactiveDictionary.
 */
#pragma once

#include "meta/api/power_up_type.h"
#include "puzzle/model/reactive_dictionary.h"

namespace puzzle {

class PowerUpPresenter;

class PowerUpPresenterDictionary : public ReactiveDictionary<meta::PowerUpType, PowerUpPresenter> {};

}  // namespace puzzle
