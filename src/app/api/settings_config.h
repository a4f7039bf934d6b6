/*
 * Carries a flat set of on/off values for sound, music, haptics and the how-to-play option, and
 * registers them as one remote record. The fields are independent booleans, so no combination is
 * ruled out and there is no validation method.
 */
#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

// The player's switches at first start and the sound/haptic moments.
struct SettingsConfig {
  // A record built without data has everything switched off.
  bool levelWinSound = false;
  bool levelLoseSound = false;
  bool soundsEnabled = false;
  bool musicEnabled = false;
  bool hapticUndo = false;
  bool hapticShuffle = false;
  bool hapticMagicMatch = false;
  bool hapticEnabled = false;
  bool howToPlayEnabled = false;
  bool operator==(const SettingsConfig&) const = default;
  // Each JSON name is spelled out apart from its field, and a new field needs its own entry here
  // to be part of the JSON form.
  GLIMO_JSON_RECORD(SettingsConfig, GLIMO_JSON_NAMED(levelWinSound, "level_win_sound"),
                    GLIMO_JSON_NAMED(levelLoseSound, "level_lose_sound"),
                    GLIMO_JSON_NAMED(soundsEnabled, "sounds_enabled"), GLIMO_JSON_NAMED(musicEnabled, "music_enabled"),
                    GLIMO_JSON_NAMED(hapticUndo, "haptic_undo"), GLIMO_JSON_NAMED(hapticShuffle, "haptic_shuffle"),
                    GLIMO_JSON_NAMED(hapticMagicMatch, "haptic_magic_match"),
                    GLIMO_JSON_NAMED(hapticEnabled, "haptic_enabled"),
                    GLIMO_JSON_NAMED(howToPlayEnabled, "how_to_play_enabled"))
};

struct SettingsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<SettingsConfig>("config.settings");
  }
};

}  // namespace app
