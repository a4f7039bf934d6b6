/*
 * Shows text, translations, pictures and a countdown on popup elements, and passes on their close
 * and timer events. The base class checks and stores the layout entry before it calls
 * PopulateInternal, so Interact can name that entry later. The timer alone keeps working after the
 * fill, as its Update recomputes the remaining time.
 */
#include "liveops/creatives/popup_elements.h"

#include <chrono>

#include "engine/render/sprite.h"
#include "engine/runtime/game_object.h"

namespace Calmorren::LiveOps {
namespace {

// Appends " <value><suffix>" unless two parts are written already, or the
// value is a leading zero that is not forced.
void AppendTimespanPart(std::string& text, std::int64_t value, const char* suffix, int& counter, bool force) {
  if (counter >= TimerPopupElementComponent::kTimeDisplayLimit) return;
  // Only leading zeros are dropped. Once a part is written, a zero counts as the next one: 1 day
  // and 30 minutes gives "1d 0h".
  if (value == 0 && counter == 0 && !force) return;
  if (counter != 0) text += ' ';
  text += std::to_string(value);
  text += suffix;
  ++counter;
}

}  // namespace

void TextMeshProTextPopupComponent::PopulateInternal(TextLayoutValue& value, const PopupServices&) {
  EnsureComponent<engine::TextLabel>(gameObject()).set_text(value.Text);
}

template <class Derived>
void TextLocalisedPopupComponent<Derived>::ShowTranslation(engine::GameObject& object,
                                                           const TextLocalisedLayoutValue& value,
                                                           const PopupServices& services) {
  // Without a delegate the label keeps its template text.
  if (!services.processDelegate) return;
  EnsureComponent<engine::TextLabel>(object).set_text(services.processDelegate->GetTranslation(value.TextKey()));
}

// The template's body is visible only here, so another derived class needs its own line or it will
// not link.
template class TextLocalisedPopupComponent<TextMeshProTextLocalisedPopupComponent>;
template class TextLocalisedPopupComponent<I2LTextLocalisedPopupComponent>;

void PictureComponent::PopulateInternal(PictureLayoutValue& value, const PopupServices&) {
  if (!value.PictureTexture) return;
  const auto& texture = value.PictureTexture;
  EnsureComponent<engine::Image>(gameObject())
      .set_sprite(engine::Sprite::Create(
          texture, engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
          {0.5f, 0.5f}));
}

std::string TimerPopupElementComponent::FormatRemaining(TimeSpan remaining) {
  using std::chrono::duration_cast;
  // Each cast truncates and the next unit works on the rest: 93784 seconds split into 1d 2h 3m 4s,
  // shown as "1d 2h".
  const auto days = duration_cast<std::chrono::days>(remaining);
  const auto hours = duration_cast<std::chrono::hours>(remaining - days);
  const auto minutes = duration_cast<std::chrono::minutes>(remaining - days - hours);
  const auto seconds = duration_cast<std::chrono::seconds>(remaining - days - hours - minutes);
  std::string text;
  int counter = 0;
  AppendTimespanPart(text, days.count(), "d", counter, false);
  AppendTimespanPart(text, hours.count(), "h", counter, false);
  AppendTimespanPart(text, minutes.count(), "m", counter, false);
  // Forced, so that a span below one second still reads "0s".
  AppendTimespanPart(text, seconds.count(), "s", counter, true);
  return text;
}

void TimerPopupElementComponent::PopulateInternal(TimerLayoutValue& value, const PopupServices& services) {
  time_ = services.time;
  targetTime_ = value.TimeStamp();
  // Clears the previous countdown, so a refilled timer can run and expire again.
  actualTimeSpan_.reset();
  isExpired_ = false;
  // If the end has already passed, this raises OnTimerEnd during the fill, so listeners must be
  // attached before it.
  UpdateTimerVisualisation(true);
}

void TimerPopupElementComponent::UpdateTimerVisualisation(bool force) {
  if (targetTime_ == DateTime() || isExpired_ || !time_) return;
  TimeSpan span = targetTime_ - time_->GetNowDataTime();
  if (span < TimeSpan::zero()) {
    span = TimeSpan::zero();
    // Set before the event, so a listener that triggers another update does not raise it again.
    isExpired_ = true;
    onTimerEnd_.Raise();
  }
  if (!force && actualTimeSpan_ == span) return;
  actualTimeSpan_ = span;
  EnsureComponent<engine::TextLabel>(gameObject()).set_text(FormatRemaining(span));
}

// Ends the countdown early; later updates return at once and the label keeps its last text.
void TimerPopupElementComponent::Expire() {
  isExpired_ = true;
  onTimerEnd_.Raise();
}

void CreativeCloseComponent::OnClose() {
  // Reported first, because listeners to the close may take the popup down.
  Interact();
  closed_.Raise();
}

}  // namespace Calmorren::LiveOps
