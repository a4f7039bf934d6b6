/*
 * Passes the ad button's clicks on from Start until OnDestroy.
 */
#include "level/screens/ads_button_view.h"

#include "level/screens/screen_parts.h"

namespace level::screens {

void AdsButtonView::Start() { click_ = parts::RelayClicks(button, AdsButtonClicked); }

}  // namespace level::screens
