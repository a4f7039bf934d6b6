/*
 * Keeps a level and the coins of the last win as a small record with a JSON form.
 */
#pragma once

#include <cstdint>

#include "foundation/json_codec.h"

namespace app {

// The level progress the lobby showed last.
struct LastSeenProgress {
  // The record used before its file exists is built as LastSeenProgress{}, so it takes these
  // values.
  static constexpr std::int32_t DefaultLevel = 0;
  static constexpr std::int32_t DefaultCoins = 0;

  std::int32_t level = DefaultLevel;
  std::int32_t coinsFromLastWin = DefaultCoins;

  bool operator==(const LastSeenProgress&) const = default;
  GLIMO_JSON_RECORD(LastSeenProgress, GLIMO_JSON_VERBATIM(level),
                    GLIMO_JSON_NAMED(coinsFromLastWin, "coins_from_last_win"))
};

}  // namespace app
