#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/text_label.h"
#include "platform/mediation/desktop_max_sdk.h"

namespace platform::mediation {

// What the player sees of the stand-in mediation, in the game's look: the
// full-screen ad on screen (its network, its revenue, a countdown, and a
// close button once the ad may be closed; a click on the ad counts as the
// ad's click) above everything, and the banner as a strip at the top or
// the bottom of the screen while it is shown and has an ad. It follows the
// SDK until either goes.
class MaxAdScreen {
 public:
  explicit MaxAdScreen(DesktopMaxSdk& sdk);
  MaxAdScreen(const MaxAdScreen&) = delete;
  MaxAdScreen& operator=(const MaxAdScreen&) = delete;
  ~MaxAdScreen();

  [[nodiscard]] engine::GameObject* FullScreenAd() const { return fullScreen_.get(); }
  [[nodiscard]] engine::GameObject* BannerStrip() const { return banner_.get(); }

 private:
  void OnShowChanged();
  void OnBannerChanged();
  void BuildFullScreen(const DesktopMaxSdk::ShowingAd& ad);
  void BuildBanner(const DesktopMaxSdk::BannerState& banner);

  DesktopMaxSdk& sdk_;
  engine::ObjectRef<engine::GameObject> fullScreen_;
  engine::ObjectRef<engine::GameObject> timer_;
  engine::ObjectRef<engine::TextLabel> countdown_;
  engine::ObjectRef<engine::GameObject> closeButton_;
  engine::ObjectRef<engine::GameObject> banner_;
  engine::Subscription showChanged_;
  engine::Subscription bannerChanged_;
};

}  // namespace platform::mediation
