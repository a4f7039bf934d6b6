/*
 * Turns each remote config into one on or off decision and hands it first to the reporters, then
 * to the collectors. Initialize applies the current config and then subscribes, so later updates
 * take the same path. Trace calls and the playable notice are forwarded to the registries once
 * initialization has succeeded; before that they are logged as errors and dropped.
 */
#include "analytics/telemetry/telemetry.h"

#include "foundation/text_format.h"

namespace Calmorren::Telemetry {

Telemetry::Telemetry(const ITelemetryProxy& proxy, std::shared_ptr<ICollectorsRegistry> collectorsRegistry,
                     std::shared_ptr<IReportersRegistry> reportersRegistry, float activationRateValue,
                     bool isLowEndDevice)
    : remoteConfig_(proxy.RemoteConfig()),
      collectorsRegistry_(std::move(collectorsRegistry)),
      reportersRegistry_(std::move(reportersRegistry)),
      logger_(proxy.Logger()),
      activationRateValue_(activationRateValue),
      isLowEndDevice_(isLowEndDevice) {}

void Telemetry::Initialize() {
  if (initialized_) {
    Write(logger_->Warning(), "Telemetry is already initialized.");
    return;
  }
  try {
    Write(logger_->Verbose(), "Initialize Telemetry");
    // If this or the subscription throws a standard exception, initialized_ stays false and a
    // later Initialize call runs the sequence again.
    OnConfigUpdated(remoteConfig_->Config());
    // The callback captures a bare this, so the subscription must not outlive the object.
    configUpdated_ = remoteConfig_->TelemetryConfigUpdated().Subscribe(
        [this](TelemetryConfigPtr config) { OnConfigUpdated(config); });
    initialized_ = true;
  } catch (const std::exception& error) {
    LogException(Format("Initialization error: {0}", error.what()));
  }
}

void Telemetry::OnConfigUpdated(const TelemetryConfigPtr& config) {
  const bool enable = ShouldEnableTelemetry(config);
  // Reporters switch first, so collectors are set up when the reporters already have their new
  // state.
  reportersRegistry_->SetEnabled(enable);
  collectorsRegistry_->SetupCollectors(
      MetricAliases::ParseToMetrics(enable && config ? config->EnabledMetrics() : std::nullopt));
}

bool Telemetry::ShouldEnableTelemetry(const TelemetryConfigPtr& config) const {
  if (!config || !config->Enabled()) return false;
  if (!config->LowEndDevicesEnabled() && isLowEndDevice_) {
    Write(logger_->Verbose(), "Telemetry Initialization discarded due to LowEndDevice rules");
    return false;
  }
  // The draw is fixed for the object's life while the rate can change with each config. A draw of
  // 0.4 is refused at a rate of 0.25 and accepted after an update to 0.5; a draw equal to the rate
  // passes.
  if (activationRateValue_ > config->ActivationRate()) {
    Write(logger_->Verbose(),
          Format("Telemetry Initialization discarded due to activation rate of {0}", config->ActivationRate()));
    return false;
  }
  return true;
}

bool Telemetry::CheckInitialized(const char* operation) const {
  // This tests initialization alone, so calls still reach the registries when the config has
  // telemetry switched off.
  if (initialized_) return true;
  Write(logger_->Error(), Format("Cannot invoke Telemetry.{0} before Telemetry is initialized.", operation));
  return false;
}

void Telemetry::StartTrace(const std::string& traceName) {
  if (CheckInitialized("StartTrace")) reportersRegistry_->GetTraceReporter().StartTrace(traceName);
}

void Telemetry::StopTrace(const std::string& traceName) {
  if (CheckInitialized("StopTrace")) reportersRegistry_->GetTraceReporter().StopTrace(traceName);
}

void Telemetry::SetAttribute(const std::string& traceName, const std::string& attribute, const std::string& value) {
  if (CheckInitialized("SetAttribute"))
    reportersRegistry_->GetTraceReporter().SetAttribute(traceName, attribute, value);
}

void Telemetry::SetMetric(const std::string& traceName, const std::string& metric, std::int64_t value) {
  if (CheckInitialized("SetMetric")) reportersRegistry_->GetTraceReporter().SetMetric(traceName, metric, value);
}

void Telemetry::NotifyGameIsPlayable() {
  if (CheckInitialized("NotifyGameIsPlayable")) collectorsRegistry_->NotifyGameIsPlayable();
}

}  // namespace Calmorren::Telemetry
