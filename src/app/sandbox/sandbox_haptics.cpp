/*
 * Joins the haptic service to its feedback engine and to the event source it is given, and runs
 * their start and stop in mirrored order.
 */
#include "app/sandbox/sandbox_haptics.h"

#include "device/haptics/android_native_wrapper.h"
#include "device/haptics/haptic_feedback_composer.h"
#include "engine/android/java_class_registry.h"
#include "platform/haptics/desktop_haptic_helper.h"

namespace sandbox {
namespace {

std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedback> MakeFeedback() {
  auto& registry = engine::android::JavaClassRegistry::Default();
  // A helper already registered under this class name stays in place; otherwise the desktop one
  // goes in before the composer is made.
  if (!registry.Find(Calmorren::HapticFeedback::AndroidNativeWrapper::kClassName))
    registry.Register(std::make_shared<platform::DesktopHapticHelper>());
  return Calmorren::Host::HapticFeedback::HapticFeedbackComposer(Calmorren::Logging::LoggerFactory::Default())
      .HapticFeedback();
}

}  // namespace

SandboxHaptics::SandboxHaptics()
    : events_(std::make_shared<foundation::UnityEventsService>()),
      feedback_(MakeFeedback()),
      service_(
          std::make_shared<device::HapticService>(events_, feedback_, Calmorren::Logging::LoggerFactory::Default())) {
  events_->Initialize();
  service_->Initialize();
}

// The service was handed the events, so it is disposed while they still run.
SandboxHaptics::~SandboxHaptics() {
  service_->Dispose();
  events_->Dispose();
}

}  // namespace sandbox
