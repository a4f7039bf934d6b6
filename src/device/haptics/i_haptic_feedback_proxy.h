#pragma once

#include <memory>

namespace Calmorren::HapticFeedback {

// The persisted haptics switch as the engine sees it.
class IHapticFeedbackData {
 public:
  virtual ~IHapticFeedbackData() = default;
  [[nodiscard]] virtual bool HapticFeedbackEnabled() const = 0;
  virtual void SetHapticFeedbackEnabled(bool enabled) = 0;
};

// Where the switch is kept; the engine reads it afresh and writes it back.
class IHapticFeedbackProxy {
 public:
  virtual ~IHapticFeedbackProxy() = default;
  [[nodiscard]] virtual std::shared_ptr<IHapticFeedbackData> GetData() = 0;
  virtual void SetData(std::shared_ptr<IHapticFeedbackData> data) = 0;
};

}  // namespace Calmorren::HapticFeedback
