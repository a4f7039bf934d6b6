/*
 * Reads and writes the switch straight through the engine's preferences; the data object holds no
 * copy, so separate instances see the same value.
 */
#include "device/haptics/internal_haptic_feedback_proxy.h"

#include "engine/prefs/player_prefs.h"

namespace Calmorren::HapticFeedback::Proxy::Internal {

bool InternalHapticFeedbackData::HapticFeedbackEnabled() const {
  return engine::PlayerPrefs::GetInt(HapticFeedbackEnabledPrefsKey, 1) > 0;
}

void InternalHapticFeedbackData::SetHapticFeedbackEnabled(bool enabled) {
  engine::PlayerPrefs::SetInt(HapticFeedbackEnabledPrefsKey, enabled ? 1 : 0);
  engine::PlayerPrefs::Save();
}

}  // namespace Calmorren::HapticFeedback::Proxy::Internal
