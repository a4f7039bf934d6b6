#include "level/screens/ads_button_view.h"

namespace level::screens {

void AdsButtonView::Start() {
  if (button == nullptr) return;
  click_ = button->Clicked().Subscribe([this](CalMorren::Sembrolith::UI::IClickable&) { AdsButtonClicked.Raise(); });
}

}  // namespace level::screens
