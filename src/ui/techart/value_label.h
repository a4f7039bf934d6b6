#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/ui/text_label.h"
#include "ui/techart/value_notification_label.h"

namespace CalMorren::UI {

// A whole number in a text label that counts up or down to a new value
// over `duration` seconds, one step a frame.
class CalmorrenValueLabel final : public engine::ComponentBase<CalmorrenValueLabel> {
 public:
  CalmorrenValueLabel() = default;
  explicit CalmorrenValueLabel(CalmorrenValueNotificationLabel* notification) : notificationLabel(notification) {}
  CalmorrenValueLabel(const CalmorrenValueLabel& other);

  CalmorrenValueNotificationLabel* notificationLabel = nullptr;
  float duration = 0.2f;
  bool monospaceFont = false;
  bool useCommaSeparatorFormat = false;
  float monospaceWidth = 0;
  float commaSeparatorMonospaceWidth = 0;
  // After the shown value changes; not for the first write.
  engine::Event<> onValueChanged;

  void SetValue(std::int32_t value, bool animate) { SetValue(static_cast<std::int64_t>(value), animate); }
  void SetValue(std::int64_t value, bool animate);
  // Jumps to the target at once.
  void SetTargetValue();

  [[nodiscard]] engine::TextLabel* Label();
  [[nodiscard]] std::int64_t currentValue() const { return currentValue_; }
  [[nodiscard]] std::int64_t targetValue() const { return targetValue_; }
  [[nodiscard]] bool isUpdating() const { return isUpdating_; }
  [[nodiscard]] const std::string& currentValueString() const { return currentValueString_; }

  // "12345" -> "12,345".
  [[nodiscard]] static std::string GetDelimiterFormattedNumber(std::int64_t number);
  [[nodiscard]] std::string GetMonospaceFormattedText(const std::string& text) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { stop_.Cancel(); }

 private:
  engine::Task<> Count(engine::CancellationToken token);
  void WriteText();

  bool displayNotification_ = false;
  std::int64_t initialValue_ = 0, startingValue_ = 0, currentValue_ = 0, targetValue_ = 0;
  // Empty until the first write, so any value (the smallest int too) shows.
  std::optional<std::int64_t> previousValue_;
  bool isUpdating_ = false;
  float elapsedTime_ = 0;
  std::string currentValueString_;
  engine::TextLabel* label_ = nullptr;
  engine::CancellationTokenSource stop_;
};

}  // namespace CalMorren::UI
