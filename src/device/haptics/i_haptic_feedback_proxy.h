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

// The switch as the engines read it: off when the proxy holds no record.
inline bool ReadHapticSwitch(IHapticFeedbackProxy& proxy) {
  const auto data = proxy.GetData();
  return data && data->HapticFeedbackEnabled();
}

// Sets the flag on the proxy's record and writes it back (which persists it).
inline void WriteHapticSwitch(IHapticFeedbackProxy& proxy, bool enabled) {
  auto data = proxy.GetData();
  if (data) data->SetHapticFeedbackEnabled(enabled);
  proxy.SetData(std::move(data));
}

}  // namespace Calmorren::HapticFeedback
