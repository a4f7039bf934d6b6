#pragma once

#include <memory>
#include <string>

#include "ads/api/i_ad_manager.h"
#include "engine/runtime/object_ref.h"

namespace engine {
class GameObject;
}

namespace ads {

// The desktop stand-in for the ad network: a rewarded video is a short
// overlay over the whole screen that names its placement, after which the
// reward is granted. One video at a time; a request while one plays is
// refused with nothing shown.
class DesktopAdManager final : public ads::IAdManager {
 public:
  static constexpr float kDefaultDuration = 1.5f;

  explicit DesktopAdManager(float duration = kDefaultDuration) : duration_(duration) {}
  DesktopAdManager(const DesktopAdManager&) = delete;
  DesktopAdManager& operator=(const DesktopAdManager&) = delete;
  ~DesktopAdManager() override;

  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) override;
  // A video is ready whenever none plays.
  [[nodiscard]] bool HasCachedRewardedVideo() const override { return !overlay_; }

  // The overlay while a video plays, else null.
  [[nodiscard]] engine::GameObject* Overlay() const { return overlay_.get(); }

 private:
  engine::Task<bool> Play(std::string placement);

  float duration_;
  engine::ObjectRef<engine::GameObject> overlay_;
  // Lets a video still playing see that its manager is gone.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace ads
