#pragma once

#include <memory>

#include "device/haptics/i_haptic_feedback_proxy.h"

namespace Calmorren::HapticFeedback::Proxy::Internal {

// The switch in the engine's preferences, for use without the host.
class InternalHapticFeedbackData final : public IHapticFeedbackData {
 public:
  static constexpr const char* HapticFeedbackEnabledPrefsKey = "KVR_HapticFeedback_HapticFeedbackEnabled";

  // On while the stored value is above 0; on when nothing is stored.
  [[nodiscard]] bool HapticFeedbackEnabled() const override;
  // Writes 1 or 0 and saves the preferences at once.
  void SetHapticFeedbackEnabled(bool enabled) override;
};

class InternalHapticFeedbackProxy final : public IHapticFeedbackProxy {
 public:
  InternalHapticFeedbackProxy() : data_(std::make_shared<InternalHapticFeedbackData>()) {}
  [[nodiscard]] std::shared_ptr<IHapticFeedbackData> GetData() override { return data_; }
  void SetData(std::shared_ptr<IHapticFeedbackData> data) override {
    data_ = std::dynamic_pointer_cast<InternalHapticFeedbackData>(std::move(data));
  }

 private:
  std::shared_ptr<InternalHapticFeedbackData> data_;
};

}  // namespace Calmorren::HapticFeedback::Proxy::Internal
