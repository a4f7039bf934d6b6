/*
 * Keeps three switches that start on, can be compared as a value and are mapped to JSON under
 * snake_case keys.
 */
#pragma once

#include "foundation/json_codec.h"

namespace app {

// The player's sound, music and haptics switches.
struct AppSettingsData {
  bool soundEnabled = true;
  bool musicEnabled = true;
  bool hapticsEnabled = true;

  [[nodiscard]] bool SoundEnabled() const { return soundEnabled; }
  [[nodiscard]] bool MusicEnabled() const { return musicEnabled; }
  [[nodiscard]] bool HapticsEnabled() const { return hapticsEnabled; }

  bool operator==(const AppSettingsData&) const = default;
  // The keys are given apart from the member names, so a member can be renamed without changing
  // the JSON, while changing a key breaks the reading of data already written.
  GLIMO_JSON_RECORD(AppSettingsData, GLIMO_JSON_NAMED(soundEnabled, "sound_enabled"),
                    GLIMO_JSON_NAMED(musicEnabled, "music_enabled"),
                    GLIMO_JSON_NAMED(hapticsEnabled, "haptics_enabled"))
};

}  // namespace app
