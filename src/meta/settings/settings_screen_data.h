#pragma once

#include <string>

#include "engine/reactive/reactive_property.h"
#include "engine/runtime/component.h"

namespace meta {

// The defaults a settings screen's data starts from.
struct SettingsScreenDefaultDataScriptableObject {
  bool soundEnabled = true;
  bool musicEnabled = true;
  bool hapticsEnabled = true;
  bool lockTilesIsAvailable = false;
  bool lockTilesEnabled = false;
  bool howToPlayIsAvailable = false;
  bool languageSelectionIsAvailable = false;
  bool returnToMenuIsAvailable = false;
  std::string idfa = "default-idfa";
  std::string idfv = "default-idfv";
  std::string version = "default-version";
};

// What a settings screen shows, as observable values; no screen binds it
// yet. With `loadOnStart` it takes its defaults when it starts.
class SettingsScreenData final : public engine::ComponentBase<SettingsScreenData> {
 public:
  SettingsScreenData() = default;
  // A copy has the defaults and empty values of its own, with no observers.
  SettingsScreenData(const SettingsScreenData& other)
      : ComponentBase(other), loadOnStart(other.loadOnStart), defaultData(other.defaultData) {}

  bool loadOnStart = true;
  SettingsScreenDefaultDataScriptableObject defaultData;

  engine::ReactiveProperty<bool> SoundEnabled, MusicEnabled, HapticsEnabled, LockTilesIsAvailable, LockTilesEnabled,
      HowToPlayIsAvailable, LanguageSelectionIsAvailable, ReturnToMenuIsAvailable;
  engine::ReactiveProperty<std::string> Idfa, Idfv, Version;

  void UpdateSoundEnabled(bool value) { SoundEnabled.set_value(value); }
  void UpdateMusicEnabled(bool value) { MusicEnabled.set_value(value); }
  void UpdateHapticsEnabled(bool value) { HapticsEnabled.set_value(value); }
  void UpdateLockTilesEnabled(bool value) { LockTilesEnabled.set_value(value); }
  void UpdateLockTilesIsAvailable(bool value) { LockTilesIsAvailable.set_value(value); }
  void UpdateHowToPlayIsAvailable(bool value) { HowToPlayIsAvailable.set_value(value); }
  void UpdateLanguageSelectionIsAvailable(bool value) { LanguageSelectionIsAvailable.set_value(value); }
  void UpdateIdfa(const std::string& value) { Idfa.set_value(value); }
  void UpdateIdfv(const std::string& value) { Idfv.set_value(value); }
  void UpdateVersion(const std::string& value) { Version.set_value(value); }
  void UpdateReturnToMenuIsAvailable(bool value) { ReturnToMenuIsAvailable.set_value(value); }

  // Copies every default in; language selection stays unavailable whatever
  // the defaults say, since no screen offers it.
  void LoadDefaultData();

 protected:
  void Start() override {
    if (loadOnStart) LoadDefaultData();
  }
};

}  // namespace meta
