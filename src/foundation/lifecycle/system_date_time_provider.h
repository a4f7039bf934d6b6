#pragma once

#include <memory>

#include "foundation/data_source.h"
#include "foundation/date_time.h"
#include "foundation/json_codec.h"

namespace Calmorren::DateTimeProvider {

// The debug override of the SDK clock, read from
// "AppInfo/DateTimeSettings.json" and never written by the game.
struct DateTimeSettings {
  bool _isOverrideEnabled = false;
  DateTime _dateTimeOverride = DateTime::MinValue();

  [[nodiscard]] bool IsOverrideEnabled() const { return _isOverrideEnabled; }
  [[nodiscard]] DateTime DateTimeOverride() const { return _dateTimeOverride; }

  GLIMO_JSON_RECORD(DateTimeSettings, GLIMO_JSON_FIELD(_isOverrideEnabled), GLIMO_JSON_FIELD(_dateTimeOverride))
};

struct DateTimeProviderConstants {
  static constexpr const char* SettingsPath = "Calmorren/Debugging";
  static constexpr const char* DateTimeSettingsDataPath = "AppInfo/DateTimeSettings.json";
  static DateTimeSettings DefaultDateTimeSettings() { return {}; }
};

class IDateTimeProvider {
 public:
  virtual ~IDateTimeProvider() = default;
  [[nodiscard]] virtual DateTime UtcNow() const = 0;
};

// The system UTC clock, or, with the override on, the override date moving
// on with the engine's game time since the provider was made (or last
// updated).
class SystemDateTimeProvider final : public IDateTimeProvider {
 public:
  SystemDateTimeProvider();

  [[nodiscard]] DateTime UtcNow() const override;
  [[nodiscard]] float ElapsedSecondsSinceStartup() const;
  // In memory only: nothing is saved.
  void UpdateDateTimeSettings(bool isOverrideEnabled, DateTime dateTimeOverride);
  [[nodiscard]] DateTime CalculateDateTimeOverride() const;

 private:
  std::unique_ptr<Data::IDataSource<DateTimeSettings>> _dateTimeSettingsDataSource;
  DateTimeSettings _dateTimeSettings;
  float _baseTimeStamp = 0;
};

}  // namespace Calmorren::DateTimeProvider
