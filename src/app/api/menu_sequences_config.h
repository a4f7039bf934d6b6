/*
 * Holds integer priorities for the lobby sequences, wrapped in an outer record so that the JSON
 * nests them under a priorities member. Neither record checks its values or has a registrar here.
 */
#pragma once

#include "foundation/json_codec.h"

namespace app {

// Priorities of the lobby's post-level sequences.
struct MenuSequencePriorities {
  // With nothing set, all priorities are 0 and therefore tie.
  int levelWinCoins = 0;
  int levelProgress = 0;
  int offers = 0;
  int tutorialLevelPreview = 0;
  bool operator==(const MenuSequencePriorities&) const = default;
  GLIMO_JSON_RECORD(MenuSequencePriorities, GLIMO_JSON_NAMED(levelWinCoins, "level_win_coins"),
                    GLIMO_JSON_NAMED(levelProgress, "level_progress"), GLIMO_JSON_VERBATIM(offers),
                    GLIMO_JSON_NAMED(tutorialLevelPreview, "tutorial_level_preview"))
};

struct MenuSequencesConfig {
  MenuSequencePriorities priorities;
  bool operator==(const MenuSequencesConfig&) const = default;
  GLIMO_JSON_RECORD(MenuSequencesConfig, GLIMO_JSON_VERBATIM(priorities))
};

}  // namespace app
