/*
 * Wires the reporters, the collectors and the telemetry object together from the services of one
 * proxy. The collectors and the telemetry object share the same reporters registry.
 */
#include "analytics/telemetry/telemetry_factory.h"

#include <stdexcept>

#include "analytics/telemetry/collectors_registry.h"
#include "analytics/telemetry/low_end_device_helper.h"
#include "analytics/telemetry/reporters_registry.h"
#include "analytics/telemetry/telemetry.h"
#include "engine/runtime/random.h"

namespace Calmorren::Telemetry {

TelemetryFactory::TelemetryFactory(std::shared_ptr<ITelemetryProxy> proxy) : proxy_(std::move(proxy)) {
  // The member is tested because the parameter has already been moved from.
  if (!proxy_) throw std::invalid_argument("Value cannot be null. (Parameter 'proxy')");
}

std::shared_ptr<ITelemetry> TelemetryFactory::Create() const {
  auto reporters = std::make_shared<ReportersRegistry>(proxy_->Analytics(), proxy_->Logger());
  auto collectors = std::make_shared<CollectorsRegistry>(proxy_->LifecycleHelper(), reporters, proxy_->AdsHelper(),
                                                         *proxy_->StartupInfoProvider(), proxy_->Logger());
  // The draw is taken once per Create call and kept by that object, so two created objects may
  // decide differently.
  return std::make_shared<Telemetry>(*proxy_, std::move(collectors), std::move(reporters), engine::Random::Value(),
                                     LowEndDeviceHelper::IsThisALowEndDevice());
}

}  // namespace Calmorren::Telemetry
