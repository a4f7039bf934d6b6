/*
 * Stands in for the native haptics calls on a build without the plug-in by turning a call into one
 * line of log text shaped like a function call. No method here keeps state or checks its
 * arguments, so the log shows the values exactly as the caller passed them.
 */
#include "device/haptics/ios_native_wrapper.h"

#include "engine/runtime/log.h"
#include "foundation/text_format.h"

namespace Calmorren::HapticFeedback {

void IOSNativeWrapper::StopAll() { engine::Log::Info("Calmorren_Haptics_stopAll()"); }

void IOSNativeWrapper::Trigger(HapticType type) {
  engine::Log::Info(Format("{0}({1})", "Calmorren_Haptics_trigger", ToString(type)));
}

// The id is logged unchecked: TriggerShape(3) gives "Calmorren_Haptics_triggerShape(3)".
// BuilderCreate answers -1, so that is the id a shape built through this wrapper carries.
void IOSNativeWrapper::TriggerShape(int shapeId) {
  engine::Log::Info(Format("{0}({1})", "Calmorren_Haptics_triggerShape", shapeId));
}

void IOSNativeWrapper::TriggerRaw(int duration, float strength) {
  engine::Log::Info(Format("{0}({1}, {2})", "Calmorren_Haptics_triggerRaw", duration, strength));
}

void IOSNativeWrapper::BuilderBuzz(int startTime, int duration, float strength) {
  engine::Log::Info(Format("{0}({1}, {2}, {3})", "Calmorren_Pattern_addBuzz", startTime, duration, strength));
}

// Arguments keep the order of the signature, times before strengths, so a ramp line can be told
// from a buzz line by its fourth value as well as its name.
void IOSNativeWrapper::BuilderRamp(int startTime, int duration, float startStrength, float endStrength) {
  engine::Log::Info(
      Format("{0}({1}, {2}, {3}, {4})", "Calmorren_Pattern_addRamp", startTime, duration, startStrength, endStrength));
}

void IOSNativeWrapper::BuilderReset() { engine::Log::Info("Calmorren_Pattern_reset()"); }

}  // namespace Calmorren::HapticFeedback
