/*
 * Gives the game types and subtypes their explicit numeric values.
 */
#pragma once

namespace analytics {

enum class GameType { Main = 0 };
enum class GameSubType { Orders = 0, Figure = 1 };

}  // namespace analytics
