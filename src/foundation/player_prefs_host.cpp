/*
 * Routes each typed getter and setter to the store for its value type, then lets the saving mode
 * decide when the change reaches the disk. Setters and deletes end in Apply, which saves that
 * store, raises a flag for the next frame event, or leaves the store dirty. Each store has its own
 * keys, so one key can hold an integer and a string at once.
 */
#include "foundation/player_prefs_host.h"

namespace foundation {

PlayerPrefsHost::PlayerPrefsHost(std::shared_ptr<IUnityEventsService> unity_events_service)
    : data_int_(PathInt),
      data_float_(PathFloat),
      data_string_(PathString),
      data_bool_(PathBool),
      unity_events_service_(std::move(unity_events_service)) {
  if (!unity_events_service_) return;
  each_frame_ = unity_events_service_->EachFrame().Subscribe([this] { OnEachFrame(); });
  // Only the change to paused saves; resuming does nothing.
  paused_ = unity_events_service_->ApplicationPausedChanged().Subscribe([this](bool paused) {
    if (paused) Save();
  });
}

float PlayerPrefsHost::GetFloat(std::string_view key, float default_value) const {
  return data_float_.GetValue(key, default_value);
}
int PlayerPrefsHost::GetInt(std::string_view key, int default_value) const {
  return data_int_.GetValue(key, default_value);
}
std::string PlayerPrefsHost::GetString(std::string_view key, std::string_view default_value) const {
  return data_string_.GetValue(key, std::string(default_value));
}
bool PlayerPrefsHost::GetBool(std::string_view key, bool default_value) const {
  return data_bool_.GetValue(key, default_value);
}

void PlayerPrefsHost::SetFloat(std::string_view key, float value, PlayerPrefsDiskSavingMode mode) {
  Set(data_float_, key, value, mode);
}
void PlayerPrefsHost::SetInt(std::string_view key, int value, PlayerPrefsDiskSavingMode mode) {
  Set(data_int_, key, value, mode);
}
void PlayerPrefsHost::SetString(std::string_view key, std::string_view value, PlayerPrefsDiskSavingMode mode) {
  Set(data_string_, key, std::string(value), mode);
}
void PlayerPrefsHost::SetBool(std::string_view key, bool value, PlayerPrefsDiskSavingMode mode) {
  Set(data_bool_, key, value, mode);
}

void PlayerPrefsHost::Apply(IPlayerPrefsHostDataSourceProxy& proxy, PlayerPrefsDiskSavingMode mode) {
  switch (mode) {
    case PlayerPrefsDiskSavingMode::Immediate: proxy.Save(); break;
    // The flag belongs to the whole host, so the next frame writes every dirty store, including
    // those changed with DoNotSave.
    case PlayerPrefsDiskSavingMode::NextFrame: next_frame_save_scheduled_ = true; break;
    case PlayerPrefsDiskSavingMode::DoNotSave: break;
  }
}

void PlayerPrefsHost::DeleteAll(PlayerPrefsDiskSavingMode mode) {
  for (auto* proxy : proxies_) {
    proxy->DeleteAll();
    Apply(*proxy, mode);
  }
}

void PlayerPrefsHost::DeleteKey(std::string_view key, PlayerPrefsDiskSavingMode mode) {
  for (auto* proxy : proxies_) {
    // Stops at the first store that has the key. If both the integer and the string store hold
    // "level", one call removes the integer and HasKey stays true.
    if (proxy->DeleteKey(key)) {
      Apply(*proxy, mode);
      return;
    }
  }
}

bool PlayerPrefsHost::HasKey(std::string_view key) const {
  for (const auto* proxy : proxies_)
    if (proxy->HasKey(key)) return true;
  return false;
}

void PlayerPrefsHost::Save() {
  // Clean stores are skipped, so their files are not rewritten.
  for (auto* proxy : proxies_)
    if (proxy->IsDirty()) proxy->Save();
}

void PlayerPrefsHost::OnEachFrame() {
  if (!next_frame_save_scheduled_) return;
  // Cleared before saving, so a failed write is not repeated each frame; the store stays dirty
  // until another save comes along.
  next_frame_save_scheduled_ = false;
  Save();
}

// May run twice, once by hand and once from the destructor: the second call finds no service and
// writes only what is still dirty. Listening ends before the final save.
void PlayerPrefsHost::Dispose() {
  if (unity_events_service_) {
    each_frame_.Reset();
    paused_.Reset();
    unity_events_service_.reset();
  }
  Save();
}

}  // namespace foundation
