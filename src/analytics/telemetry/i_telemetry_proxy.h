#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "analytics/api/i_analytics.h"
#include "analytics/telemetry/logger_helper.h"
#include "analytics/telemetry/telemetry_config.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

// What telemetry needs of its host; the SDK host implements these over its
// own services.
namespace Calmorren::Telemetry {

using TelemetryConfigPtr = std::shared_ptr<const ITelemetryConfigData>;

class ITelemetryRemoteConfig {
 public:
  virtual ~ITelemetryRemoteConfig() = default;
  // The record in force, or null.
  [[nodiscard]] virtual TelemetryConfigPtr Config() = 0;
  // Raised after every configuration update, with Config().
  virtual engine::Event<TelemetryConfigPtr>& TelemetryConfigUpdated() = 0;
};

// An engine wait ("end of frame"): a function starting it.
using YieldInstruction = std::function<engine::Task<>()>;

class ITelemetryLifecycleHelper {
 public:
  virtual ~ITelemetryLifecycleHelper() = default;
  virtual engine::Event<bool>& ApplicationPause() = 0;
  virtual engine::Event<bool>& ApplicationFocus() = 0;
  // Every frame, with the scaled frame time in seconds.
  virtual engine::Event<float>& Update() = 0;
  // Completes once the engine has passed the wait.
  virtual engine::Task<> AsyncYieldInstruction(YieldInstruction instruction) = 0;
};

class ITelemetryAdsHelper {
 public:
  virtual ~ITelemetryAdsHelper() = default;
  // Just before a full-screen ad shows, and when it has closed.
  virtual engine::Event<>& AdWillBeShown() = 0;
  virtual engine::Event<>& AdWasShown() = 0;
};

class ITelemetryStartupInfoProvider {
 public:
  virtual ~ITelemetryStartupInfoProvider() = default;
  // This run is the first start of the install.
  [[nodiscard]] virtual bool FirstStartup() const = 0;
  [[nodiscard]] virtual std::int64_t GetTimeFromStartup() const = 0;
};

class ITelemetryProxy {
 public:
  virtual ~ITelemetryProxy() = default;
  [[nodiscard]] virtual std::shared_ptr<Analytics::IAnalytics> Analytics() const = 0;
  [[nodiscard]] virtual std::shared_ptr<ITelemetryAdsHelper> AdsHelper() const = 0;
  [[nodiscard]] virtual std::shared_ptr<ITelemetryLifecycleHelper> LifecycleHelper() const = 0;
  // Tagged "KVRSDK" and "Telemetry".
  [[nodiscard]] virtual TelemetryLogger Logger() const = 0;
  [[nodiscard]] virtual std::shared_ptr<ITelemetryRemoteConfig> RemoteConfig() const = 0;
  [[nodiscard]] virtual std::shared_ptr<ITelemetryStartupInfoProvider> StartupInfoProvider() const = 0;
};

}  // namespace Calmorren::Telemetry
