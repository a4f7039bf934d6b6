#include "app/boot/house_ad_taps.h"

#include "ads/calmorren/video_canvas.h"
#include "app/boot/screen_taps.h"

namespace app {

bool HouseAdTaps::Tick(long long frame) {
  // The ad whose close was tapped is gone: it counts once.
  if (waiting_ && tapped_.get() == nullptr) {
    waiting_ = false;
    ++closed_;
  }
  auto* view = taps::FindActive<ads::VideoCanvas>();
  if (view == nullptr) return false;
  if (waiting_ && tapped_.get() == view && frame < retapAt_) return true;
  if (const auto point = taps::TapPoint(view->closeButton())) {
    tap_(*point);
    tapped_ = view;
    waiting_ = true;
    retapAt_ = frame + kRetapFrames;
  }
  return true;
}

}  // namespace app
