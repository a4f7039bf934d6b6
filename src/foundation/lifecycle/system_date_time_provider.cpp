/*
 * Answers the current UTC time from the system clock or from a configured date that advances with
 * game time. The settings are loaded once at construction, and each query then picks the source by
 * the override flag.
 */
#include "foundation/lifecycle/system_date_time_provider.h"

#include <cmath>

#include "engine/runtime/player_loop.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::DateTimeProvider {
namespace {

float GameTime() { return static_cast<float>(engine::PlayerLoop::Current().time().time()); }

}  // namespace

SystemDateTimeProvider::SystemDateTimeProvider()
    : _dateTimeSettingsDataSource(std::make_unique<Data::PersistentDataSource<DateTimeSettings>>(
          DateTimeProviderConstants::DateTimeSettingsDataPath, DateTimeProviderConstants::DefaultDateTimeSettings())),
      _baseTimeStamp(GameTime()) {
  // A load without a result falls back to settings whose override is off, so the system clock is
  // used.
  _dateTimeSettings = _dateTimeSettingsDataSource->Load().Result.value_or(DateTimeSettings{});
}

DateTime SystemDateTimeProvider::UtcNow() const {
  return _dateTimeSettings.IsOverrideEnabled() ? CalculateDateTimeOverride() : DateTime::UtcNow();
}

float SystemDateTimeProvider::ElapsedSecondsSinceStartup() const { return GameTime() - _baseTimeStamp; }

void SystemDateTimeProvider::UpdateDateTimeSettings(bool isOverrideEnabled, DateTime dateTimeOverride) {
  // Restarting the elapsed time makes the clock begin exactly at the new override date.
  _baseTimeStamp = GameTime();
  _dateTimeSettings._isOverrideEnabled = isOverrideEnabled;
  _dateTimeSettings._dateTimeOverride = dateTimeOverride;
}

DateTime SystemDateTimeProvider::CalculateDateTimeOverride() const {
  const double seconds = static_cast<double>(ElapsedSecondsSinceStartup());
  // The span counts ten millionths of a second, so 1.5 seconds elapsed adds 15,000,000.
  return _dateTimeSettings.DateTimeOverride() + TimeSpan(static_cast<std::int64_t>(std::llround(seconds * 1e7)));
}

}  // namespace Calmorren::DateTimeProvider
