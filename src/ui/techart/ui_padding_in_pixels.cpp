/*
 * Turns a padding in density-independent pixels into canvas units and moves one edge of the
 * element, or its height, by that amount. Each update takes back the offset it applied last and
 * then works out a new one from the current screen and banner type, so repeated screen changes do
 * not add up.
 */
#include "ui/techart/ui_padding_in_pixels.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace CalMorren::UI {

void UIPaddingInPixels::UpdatePadding() {
  // Undoes the last offset, which is zero on the first call. The undo goes by the current mode, so
  // mode must stay the same between updates.
  DoApplyPadding(engine::Vector2{-previousUiOffset_.x, -previousUiOffset_.y});
  previousUiOffset_ = ApplyPadding();
}

bool UIPaddingInPixels::BigBannerShown() const {
  const TechArt::ITechArtProxy* proxy = manager().screen().proxy();
  const ads::IAdManager* ads = proxy != nullptr ? proxy->AdManager() : nullptr;
  return ads != nullptr && ads->GetBannerType() == ads::BannerType::BigBanner;
}

float UIPaddingInPixels::GetPadding() const {
  if (BigBannerShown()) return bigBannerPadding;
  if (!adjustForAdaptiveBanners) return smallBannerPadding;
  const auto width = static_cast<float>(manager().screen().screen().width());
  // At 160 dpi one unit is one pixel. A 1080 px screen at 480 dpi is 360 units wide, so a padding
  // of 50 is scaled by 360 / 320 to 56.25.
  return smallBannerPadding * (width / (manager().screen().dpi() / 160) / 320);
}

engine::Vector2 UIPaddingInPixels::ApplyPadding() {
  const engine::Screen& screen = manager().screen().screen();
  const bool vertical = mode == Mode::TopPadding || mode == Mode::BottomPadding || mode == Mode::Height;
  const auto side = static_cast<float>(vertical ? screen.height() : screen.width());
  // A padding of 50 at 480 dpi is 150 px, or 0.0625 of a 2400 px side; on a canvas 800 units high
  // that makes 50 units.
  const float fraction = GetPadding() * (manager().screen().dpi() / 160) / side;
  auto* canvas = GetComponentInParent<engine::Canvas>();
  auto* canvasRect =
      canvas != nullptr ? canvas->rootCanvas().gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // With no canvas the empty rect gives a zero offset, so the next undo has nothing to take back.
  const engine::Rect rect = canvasRect != nullptr ? canvasRect->rect() : engine::Rect{};
  const engine::Vector2 offset{fraction * rect.width, fraction * rect.height};
  DoApplyPadding(offset);
  return offset;
}

void UIPaddingInPixels::DoApplyPadding(engine::Vector2 offset) {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  switch (mode) {
    // offsetMax is the upper right corner and offsetMin the lower left, so subtracting from one
    // and adding to the other both move the edge inwards.
    case Mode::TopPadding: rect->set_offsetMax(rect->offsetMax() - engine::Vector2{0, offset.y}); break;
    case Mode::LeftPadding: rect->set_offsetMin(rect->offsetMin() + engine::Vector2{offset.x, 0}); break;
    case Mode::BottomPadding: rect->set_offsetMin(rect->offsetMin() + engine::Vector2{0, offset.y}); break;
    case Mode::RightPadding: rect->set_offsetMax(rect->offsetMax() - engine::Vector2{offset.x, 0}); break;
    case Mode::Height: rect->set_sizeDelta(rect->sizeDelta() + engine::Vector2{0, offset.y}); break;
  }
}

}  // namespace CalMorren::UI
