#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/disposable.h"
#include "foundation/player_prefs_host_data_source_proxy.h"
#include "foundation/unity_events_service.h"

namespace foundation {

enum class PlayerPrefsDiskSavingMode : std::int32_t { Immediate = 0, DoNotSave = 1, NextFrame = 2 };

class IPlayerPrefs {
 public:
  virtual ~IPlayerPrefs() = default;
  [[nodiscard]] virtual float GetFloat(std::string_view key, float default_value) const = 0;
  [[nodiscard]] virtual int GetInt(std::string_view key, int default_value) const = 0;
  [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view default_value) const = 0;
  [[nodiscard]] virtual bool GetBool(std::string_view key, bool default_value) const = 0;
  virtual void SetFloat(std::string_view key, float value, PlayerPrefsDiskSavingMode mode) = 0;
  virtual void SetInt(std::string_view key, int value, PlayerPrefsDiskSavingMode mode) = 0;
  virtual void SetString(std::string_view key, std::string_view value, PlayerPrefsDiskSavingMode mode) = 0;
  virtual void SetBool(std::string_view key, bool value, PlayerPrefsDiskSavingMode mode) = 0;
  virtual void DeleteAll(PlayerPrefsDiskSavingMode mode) = 0;
  virtual void DeleteKey(std::string_view key, PlayerPrefsDiskSavingMode mode) = 0;
  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
  virtual void Save() = 0;
};

// The game's own preferences: four stores (integer, float, string, bool),
// each one JSON object in its own file under the persistent data folder.
// A write reaches the disk at once, on the next frame, or with a later
// save; dirty stores are also written when the application pauses and when
// the host is disposed, so no change is lost.
class PlayerPrefsHost final : public IPlayerPrefs, public engine::IDisposable {
 public:
  static constexpr const char* PathInt = "App/PlayerPrefs/PlayerPrefsInt.json";
  static constexpr const char* PathFloat = "App/PlayerPrefs/PlayerPrefsFloat.json";
  static constexpr const char* PathBool = "App/PlayerPrefs/PlayerPrefsBool.json";
  static constexpr const char* PathString = "App/PlayerPrefs/PlayerPrefsString.json";

  // Without an event service, NextFrame changes wait for a later save.
  explicit PlayerPrefsHost(std::shared_ptr<IUnityEventsService> unity_events_service);
  ~PlayerPrefsHost() override { Dispose(); }
  PlayerPrefsHost(const PlayerPrefsHost&) = delete;
  PlayerPrefsHost& operator=(const PlayerPrefsHost&) = delete;

  [[nodiscard]] float GetFloat(std::string_view key, float default_value) const override;
  [[nodiscard]] int GetInt(std::string_view key, int default_value) const override;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view default_value) const override;
  [[nodiscard]] bool GetBool(std::string_view key, bool default_value) const override;
  void SetFloat(std::string_view key, float value, PlayerPrefsDiskSavingMode mode) override;
  void SetInt(std::string_view key, int value, PlayerPrefsDiskSavingMode mode) override;
  void SetString(std::string_view key, std::string_view value, PlayerPrefsDiskSavingMode mode) override;
  void SetBool(std::string_view key, bool value, PlayerPrefsDiskSavingMode mode) override;
  void DeleteAll(PlayerPrefsDiskSavingMode mode) override;
  void DeleteKey(std::string_view key, PlayerPrefsDiskSavingMode mode) override;
  [[nodiscard]] bool HasKey(std::string_view key) const override;
  // Writes every dirty store.
  void Save() override;
  // Stops listening and writes every dirty store.
  void Dispose() override;

 private:
  template <class T>
  void Set(PlayerPrefsHostDataSourceProxy<T>& proxy, std::string_view key, T value, PlayerPrefsDiskSavingMode mode) {
    proxy.SetValue(key, std::move(value));
    Apply(proxy, mode);
  }
  void Apply(IPlayerPrefsHostDataSourceProxy& proxy, PlayerPrefsDiskSavingMode mode);
  void OnEachFrame();

  PlayerPrefsHostDataSourceProxy<int> data_int_;
  PlayerPrefsHostDataSourceProxy<float> data_float_;
  PlayerPrefsHostDataSourceProxy<std::string> data_string_;
  PlayerPrefsHostDataSourceProxy<bool> data_bool_;
  // The fixed order every walk uses: integer, float, string, bool.
  const std::array<IPlayerPrefsHostDataSourceProxy*, 4> proxies_{&data_int_, &data_float_, &data_string_, &data_bool_};
  bool next_frame_save_scheduled_ = false;
  std::shared_ptr<IUnityEventsService> unity_events_service_;
  engine::Subscription each_frame_;
  engine::Subscription paused_;
};

}  // namespace foundation
