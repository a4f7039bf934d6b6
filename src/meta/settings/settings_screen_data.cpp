/*
 * Fills the observable values from the defaults through the Update methods, one at a time, so an
 * observer of an early value can't count on the later ones being loaded yet.
 */
#include "meta/settings/settings_screen_data.h"

namespace meta {

void SettingsScreenData::LoadDefaultData() {
  const SettingsScreenDefaultDataScriptableObject& d = defaultData;
  UpdateSoundEnabled(d.soundEnabled);
  UpdateMusicEnabled(d.musicEnabled);
  UpdateHapticsEnabled(d.hapticsEnabled);
  UpdateLockTilesIsAvailable(d.lockTilesIsAvailable);
  UpdateLockTilesEnabled(d.lockTilesEnabled);
  UpdateHowToPlayIsAvailable(d.howToPlayIsAvailable);
  UpdateLanguageSelectionIsAvailable(false);
  UpdateIdfa(d.idfa);
  UpdateIdfv(d.idfv);
  UpdateVersion(d.version);
  UpdateReturnToMenuIsAvailable(d.returnToMenuIsAvailable);
}

}  // namespace meta
