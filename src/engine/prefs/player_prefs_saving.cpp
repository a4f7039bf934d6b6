/*
 * Ties PlayerPrefs::Save to pause, quit and destruction; Save returns early when nothing changed,
 * so repeated triggers do not rewrite the file.
 */
#include "engine/prefs/player_prefs_saving.h"

#include "engine/prefs/player_prefs.h"

namespace engine {

PlayerPrefsSaving::PlayerPrefsSaving(PlayerLoop& loop)
    : paused_(loop.application_pause().Subscribe([](bool paused) {
        if (paused) PlayerPrefs::Save();
      })),
      quitting_(loop.quitting().Subscribe([] { PlayerPrefs::Save(); })) {}

PlayerPrefsSaving::~PlayerPrefsSaving() { PlayerPrefs::Save(); }

}  // namespace engine
