/*
 * Names the power-ups; UserConstants::PowerUps turns each into an inventory item id.
 */
#pragma once

namespace meta {

enum class PowerUpType { Undo = 0, Shuffle = 1, ExtraFlasks = 2 };

}  // namespace meta
