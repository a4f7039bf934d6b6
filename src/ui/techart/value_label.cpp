/*
 * Shows a whole number in a text label and moves it to a new value frame by frame. SetValue
 * records the start and the target, the Count coroutine turns elapsed time into a value between
 * them, and WriteText formats that value, writes it and reports the change. A new target during a
 * count reaches the running coroutine through the member fields, so no second one starts.
 * Disabling cancels the coroutine, and enabling again jumps to its target.
 */
#include "ui/techart/value_label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "foundation/saturating.h"

namespace CalMorren::UI {
namespace {

// start + floor(ratio * (target - start)) for a ratio in [0, 1), with the
// distance taken unsigned so that it spans the whole 64-bit range.
std::int64_t StepTowards(std::int64_t start, std::int64_t target, float ratio) {
  const bool up = target >= start;
  const auto from = static_cast<std::uint64_t>(start);
  const auto to = static_cast<std::uint64_t>(target);
  const std::uint64_t span = up ? to - from : from - to;
  const double part = static_cast<double>(ratio) * static_cast<double>(span);
  // Counting down rounds the step up, so both directions floor the result: 10 to 0 at 0.25 gives
  // ceil(2.5) = 3 and shows 7.
  const auto step = std::min(static_cast<std::uint64_t>(up ? std::floor(part) : std::ceil(part)), span);
  return static_cast<std::int64_t>(up ? from + step : from - step);
}

// The invariant culture's shortest text of a float ("0.6", "1").
std::string InvariantFloat(float value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

std::string MonospaceTag(float width) { return "<mspace=" + InvariantFloat(width) + "em>"; }

}  // namespace

CalmorrenValueLabel::CalmorrenValueLabel(const CalmorrenValueLabel& other)
    : ComponentBase(other),
      notificationLabel(other.notificationLabel),
      duration(other.duration),
      monospaceFont(other.monospaceFont),
      useCommaSeparatorFormat(other.useCommaSeparatorFormat),
      monospaceWidth(other.monospaceWidth),
      commaSeparatorMonospaceWidth(other.commaSeparatorMonospaceWidth) {}

void CalmorrenValueLabel::Awake() { displayNotification_ = notificationLabel != nullptr; }

void CalmorrenValueLabel::OnEnable() {
  // OnDisable cancelled the old source, so a count started from now on needs a fresh token.
  stop_ = engine::CancellationTokenSource();
  if (!isUpdating_) return;
  // The count was cut off by disabling the object.
  currentValue_ = targetValue_;
  WriteText();
  isUpdating_ = false;
}

engine::TextLabel* CalmorrenValueLabel::Label() {
  if (label_ == nullptr) label_ = gameObject().GetComponent<engine::TextLabel>();
  return label_;
}

void CalmorrenValueLabel::SetValue(std::int64_t value, bool animate) {
  startingValue_ = currentValue_;
  targetValue_ = value;
  if (animate && gameObject().activeInHierarchy()) {
    if (displayNotification_) {
      // Kept for the whole run, so a retarget reports the total: 100 to 150, then to 200 while at
      // 120, shows +100, not +80.
      if (!isUpdating_) initialValue_ = startingValue_;
      notificationLabel->ShowValue(foundation::SaturatingSub(targetValue_, initialValue_));
    }
    elapsedTime_ = 0;
    if (!isUpdating_) Count(stop_.Token()).Forget();
    return;
  }
  currentValue_ = targetValue_;
  WriteText();
}

void CalmorrenValueLabel::SetTargetValue() {
  currentValue_ = targetValue_;
  WriteText();
}

engine::Task<> CalmorrenValueLabel::Count(engine::CancellationToken token) {
  isUpdating_ = true;
  // A duration of 0 skips the loop and its division. From 0 to 100 in 0.2 s with 0.1 s frames the
  // values here are 0 and 50; the target is written after the loop.
  while (elapsedTime_ < duration) {
    currentValue_ = StepTowards(startingValue_, targetValue_, elapsedTime_ / duration);
    WriteText();
    elapsedTime_ += static_cast<float>(engine::PlayerLoop::Current().time().delta_time());
    co_await engine::NextFrame(token);
  }
  if (displayNotification_ && notificationLabel->hasCloseAnimation()) notificationLabel->HideValue();
  co_await engine::NextFrame(token);
  currentValue_ = targetValue_;
  WriteText();
  isUpdating_ = false;
}

std::string CalmorrenValueLabel::GetDelimiterFormattedNumber(std::int64_t number) {
  const std::string digits = std::to_string(number);
  const std::size_t sign = number < 0 ? 1 : 0;
  std::string out = digits.substr(0, sign);
  for (std::size_t i = sign; i < digits.size(); ++i) {
    // The sign is already copied and i > sign bars a leading comma, so -123456 becomes "-123,456".
    if (i > sign && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string CalmorrenValueLabel::GetMonospaceFormattedText(const std::string& text) const {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // With no comma left the length is huge and substr stops at the end of the text. "12,345" gets
    // the digit width before 12, the comma width before the comma and the digit width again before
    // 345.
    out += MonospaceTag(monospaceWidth) + text.substr(start, comma - start);
    if (comma == std::string::npos) break;
    out += MonospaceTag(commaSeparatorMonospaceWidth) + ",";
    start = comma + 1;
  }
  return out;
}

void CalmorrenValueLabel::WriteText() {
  // An empty previousValue_ equals no number, so the first write goes through even for 0.
  if (previousValue_ == currentValue_) return;
  std::string text =
      useCommaSeparatorFormat ? GetDelimiterFormattedNumber(currentValue_) : std::to_string(currentValue_);
  if (monospaceFont) text = GetMonospaceFormattedText(text);
  currentValueString_ = text;
  if (engine::TextLabel* label = Label()) label->set_text(std::move(text));
  if (previousValue_) onValueChanged();
  previousValue_ = currentValue_;
}

}  // namespace CalMorren::UI
