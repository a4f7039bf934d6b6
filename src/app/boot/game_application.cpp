/*
 * Applies the process-wide settings in one coroutine that Initialize starts and does not wait for.
 * The log level is set at once; the frame rate, touch input, the player's switches and the tween
 * capacity follow when the remote configuration has been awaited. UpdateSettings merges the stored
 * switches with that configuration and hands the result to the settings service.
 */
#include "app/boot/game_application.h"

#include "engine/input/input.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"

namespace app {

// The logger is taken from the member loggerFactory_, since the parameter has been moved from by
// then. This relies on loggerFactory_ being declared before loggger_ in the class.
GameApplication::GameApplication(std::shared_ptr<Calmorren::Data::IDataSource<AppSettingsData>> appSettingsDataSource,
                                 std::shared_ptr<foundation::IGameObjectPoolService> gameObjectPoolService,
                                 std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider,
                                 std::shared_ptr<Calmorren::Logging::ILoggerFactory> loggerFactory,
                                 std::shared_ptr<Calmorren::Data::IDataSource<SettingsConfig>> settingsConfigDataSource,
                                 const std::shared_ptr<ChangeSceneCommand::Factory>& /*changeSceneCommandFactory*/,
                                 std::shared_ptr<IAppSettingsService> appSettingsService,
                                 std::shared_ptr<ConfigLoaderTracker> configLoaderTracker)
    : appSettingsDataSource_(std::move(appSettingsDataSource)),
      gameObjectPoolService_(std::move(gameObjectPoolService)),
      appInfoProvider_(std::move(appInfoProvider)),
      loggerFactory_(std::move(loggerFactory)),
      settingsConfigDataSource_(std::move(settingsConfigDataSource)),
      appSettingsService_(std::move(appSettingsService)),
      configLoaderTracker_(std::move(configLoaderTracker)),
      loggger_(loggerFactory_->GetLogger(Calmorren::Logging::Tags{})) {}

void GameApplication::Initialize() { InitializeAsync().Forget(); }

engine::Task<> GameApplication::InitializeAsync() {
  // Comes before the wait, so that messages logged during the fetch already follow the level.
  SetLogLevel();
  co_await configLoaderTracker_->AwaitFetchingRemoteConfig();
  // Dispose may have run while the fetch was pending; the loop and the player's settings are then
  // left alone.
  if (disposed_) co_return;
  // Has to precede UpdateSettings, which reads the member.
  settingsConfig_ = settingsConfigDataSource_->Load().Result;
  auto& loop = engine::PlayerLoop::Current();
  loop.time().set_target_frame_rate(kTargetFrameRate);
  loop.Service<engine::Input>().set_multi_touch_enabled(false);
  UpdateSettings();
  loop.Service<engine::tween::TweenManager>().SetCapacity(kTweenCapacity, kSequenceCapacity);
  PreloadAddressables().Forget();
  if (auto* info = loggger_->Info()) info->Log("GameApplication initialized");
}

void GameApplication::SetLogLevel() {
  const bool staging = appInfoProvider_->Environment() == Calmorren::AppInfo::Environment::Staging;
  loggerFactory_->Settings().SetLogLevel(staging ? Calmorren::Logging::LogLevel::Info
                                                 : Calmorren::Logging::LogLevel::Error);
}

// The stored switches win on later starts. On the first start the configured values replace them:
// with sound on in the store and off in the configuration, the player begins with sound off.
// Without a configuration the stored values or the defaults stay.
void GameApplication::UpdateSettings() {
  AppSettingsData data = appSettingsDataSource_->Load().Result.value_or(AppSettingsData{});
  if (appInfoProvider_->FirstStartup() && settingsConfig_) {
    data.soundEnabled = settingsConfig_->soundsEnabled;
    data.musicEnabled = settingsConfig_->musicEnabled;
    data.hapticsEnabled = settingsConfig_->hapticEnabled;
    // A source that cannot be written gives null here, and the configured values then hold for
    // this run without being stored.
    if (auto* source =
            dynamic_cast<Calmorren::Data::IMutableDataSource<AppSettingsData>*>(appSettingsDataSource_.get()))
      Calmorren::Data::LogIfSaveFailed(source->Save(data), "App settings");
  }
  // Runs on every start, also when nothing was stored or the save failed.
  appSettingsService_->ApplyAppSettings(data);
}

// The pools are filled where they are used; nothing to preload.
engine::Task<> GameApplication::PreloadAddressables() { co_return; }

void GameApplication::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (auto* info = loggger_->Info()) info->Log("GameApplication disposed");
}

}  // namespace app
