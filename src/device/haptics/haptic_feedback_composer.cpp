/*
 * Puts the host's haptic engine together in the constructor: a persistent data source, given a
 * path and default data, feeds the proxy, and the factory builds the engine around that proxy.
 */
#include "device/haptics/haptic_feedback_composer.h"

#include "device/haptics/haptic_feedback_factory.h"
#include "device/haptics/host_haptic_feedback_proxy.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Host::HapticFeedback {

HapticFeedbackComposer::HapticFeedbackComposer(Logging::ILoggerFactory& loggerFactory,
                                               std::vector<std::string> /*validManufacturers*/) {
  auto dataSource = std::make_shared<Data::PersistentDataSource<HostHapticFeedbackData>>(
      HapticFeedbackConstants::HapticFeedbackDataPath, HapticFeedbackConstants::DefaultHapticFeedbackData());
  // The data source moves into the proxy and the proxy into the factory, so neither local may be
  // used after its hand-over.
  auto proxy = std::make_shared<HostHapticFeedbackProxy>(loggerFactory, std::move(dataSource));
  // The engine logs through the shared default factory, the proxy through
  // the host's.
  hapticFeedback_ =
      Calmorren::HapticFeedback::HapticFeedbackFactory::Create(std::move(proxy), Logging::LoggerFactory::Default());
}

}  // namespace Calmorren::Host::HapticFeedback
