/*
 * Loads the haptics configuration from the built-in resources, with a default-constructed config
 * standing in whenever the load yields no result.
 */
#include "device/haptics/haptic_feedback_config.h"

#include "foundation/resources_data_source.h"

namespace Calmorren::HapticFeedback {

HapticFeedbackConfig HapticFeedbackConfigProvider::GetHapticFeedbackConfig() {
  Data::ResourcesDataSource<HapticFeedbackConfig> source(kResourceName, HapticFeedbackConfig{});
  return source.Load().Result.value_or(HapticFeedbackConfig{});
}

}  // namespace Calmorren::HapticFeedback
