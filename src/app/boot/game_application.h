/*
 * Holds the start-up constants and the object that applies them together with the player's stored
 * switches. The container calls Initialize, which sets InitializeAsync going; Dispose raises a
 * flag that the coroutine looks at after its wait for the remote configuration. The services are
 * held by shared pointers, so they live at least as long as this object.
 */
#pragma once

#include <memory>
#include <optional>

#include "app/api/app_settings_data.h"
#include "app/api/i_app_settings_service.h"
#include "app/api/settings_config.h"
#include "app/boot/scene_commands.h"
#include "app/config_loader_tracker.h"
#include "backend/api/i_app_info_provider.h"
#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"
#include "foundation/pools/i_game_object_pool_service.h"

namespace app {

// Process-wide settings once the container is built: log level, frame
// rate, input, the player's sound, music and haptics switches, tweening.
class GameApplication final : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  static constexpr int kTargetFrameRate = 60;
  // Handed to the tween manager as a pair, tweens first and sequences second.
  static constexpr int kTweenCapacity = 400;
  static constexpr int kSequenceCapacity = 200;

  GameApplication(std::shared_ptr<Calmorren::Data::IDataSource<AppSettingsData>> appSettingsDataSource,
                  std::shared_ptr<foundation::IGameObjectPoolService> gameObjectPoolService,
                  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider,
                  std::shared_ptr<Calmorren::Logging::ILoggerFactory> loggerFactory,
                  std::shared_ptr<Calmorren::Data::IDataSource<SettingsConfig>> settingsConfigDataSource,
                  const std::shared_ptr<ChangeSceneCommand::Factory>& changeSceneCommandFactory,
                  std::shared_ptr<IAppSettingsService> appSettingsService,
                  std::shared_ptr<ConfigLoaderTracker> configLoaderTracker);

  // Can return before the settings are applied, so code started after it must not count on them.
  void Initialize() override;
  // A second call does nothing, and settings already applied are not taken back.
  void Dispose() override;

  // Every step in order; not awaited by Initialize.
  engine::Task<> InitializeAsync();

 private:
  void SetLogLevel();
  // Needs settingsConfig_ to be loaded first, or a first start would miss the configured switches.
  void UpdateSettings();
  static engine::Task<> PreloadAddressables();

  std::shared_ptr<Calmorren::Data::IDataSource<AppSettingsData>> appSettingsDataSource_;
  std::shared_ptr<foundation::IGameObjectPoolService> gameObjectPoolService_;
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider_;
  // Must stay declared above loggger_, which is initialised from it.
  std::shared_ptr<Calmorren::Logging::ILoggerFactory> loggerFactory_;
  std::shared_ptr<Calmorren::Data::IDataSource<SettingsConfig>> settingsConfigDataSource_;
  std::shared_ptr<IAppSettingsService> appSettingsService_;
  std::shared_ptr<ConfigLoaderTracker> configLoaderTracker_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> loggger_;
  // Empty until the remote configuration has been awaited, and afterwards too when the source
  // yields none.
  std::optional<SettingsConfig> settingsConfig_;
  // Raised by Dispose and not lowered again.
  bool disposed_ = false;
};

}  // namespace app
