/*
 * Plays the standard haptic types as shapes registered beforehand. The constructor builds them
 * with the shared builder and files them by type; a trigger then only looks up the shape and sends
 * its id to the wrapper.
 */
#include "device/haptics/android_ui_haptic.h"

namespace Calmorren::HapticFeedback {
namespace {

// In milliseconds: the notification pattern asks for 100 + 50 + 100 = 250.
constexpr int kBuzz = 100;
constexpr int kGap = 50;

}  // namespace

AndroidUiHapticFallback::AndroidUiHapticFallback(std::shared_ptr<IAndroidNativeWrapper> nativeWrapper,
                                                 std::shared_ptr<BaseShapeBuilder> builder)
    : nativeWrapper_(std::move(nativeWrapper)), builder_(std::move(builder)) {
  // Resets first, so nothing left in the shared builder gets into the shape.
  const auto single = [this](float scale) {
    builder_->Reset();
    builder_->Buzz(kBuzz, scale);
    return builder_->Register();
  };
  fallbackHapticShapes_[HapticType::Selection] = single(0.4f);
  fallbackHapticShapes_[HapticType::ImpactLight] = single(0.6f);
  fallbackHapticShapes_[HapticType::ImpactMedium] = single(0.8f);
  fallbackHapticShapes_[HapticType::ImpactHeavy] = single(1.0f);
  builder_->Reset();
  builder_->Buzz(kBuzz, 1.0f).Pause(kGap).Buzz(kBuzz, 1.0f);
  // Registered once and stored under three types, so success, warning and failure feel the same.
  const auto notification = builder_->Register();
  for (const HapticType type : {HapticType::Success, HapticType::Warning, HapticType::Failure})
    fallbackHapticShapes_[type] = notification;
}

void AndroidUiHapticFallback::TriggerHaptic(HapticType type) {
  const auto it = fallbackHapticShapes_.find(type);
  if (it == fallbackHapticShapes_.end()) return;
  if (const auto* shape = dynamic_cast<const NativeCachedShape*>(it->second.get()))
    nativeWrapper_->TriggerShape(shape->id);
}

}  // namespace Calmorren::HapticFeedback
