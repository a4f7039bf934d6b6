/*
 * Plays a rewarded video on desktop as an overlay that stays up for duration_ seconds of unscaled
 * time. ShowRewardedVideo announces the ad, builds the overlay and hands the caller the task of
 * Play, which completes with true once the wait is over. overlay_ doubles as the busy flag: it is
 * set before Play starts and cleared before adWasShown_ is raised, so a listener of that event can
 * already start the next video.
 */
#include "ads/desktop_ad_manager.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace ads {
namespace {

// Above every other canvas of the game.
constexpr int kOverlayOrder = 1000;

engine::GameObject* BuildOverlay(const std::string& placement) {
  engine::GameObject* root = engine::GameObject::Create("DesktopAdOverlay");
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_sortingLayerName("UI");
  canvas.set_sortingOrder(kOverlayOrder);
  // Swallows taps meant for the game while the "ad" plays.
  root->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject* shade = engine::GameObject::Create("Shade", &root->transform());
  shade->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  shade->AddComponent<engine::Image>().set_color({0.05f, 0.05f, 0.1f, 0.92f});
  engine::GameObject* text = engine::GameObject::Create("Label", &root->transform());
  text->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  auto& label = text->AddComponent<engine::TextLabel>();
  label.set_text(fmt::format("AD\n{0}", placement));
  label.set_color(engine::Color::White());
  label.set_fontSize(48);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  label.set_raycastTarget(false);
  return root;
}

}  // namespace

DesktopAdManager::~DesktopAdManager() {
  if (overlay_) engine::Object::Destroy(overlay_.get());
}

ads::AdShowResult DesktopAdManager::ShowRewardedVideo(const ads::RewardedVideoPlacement& placement) {
  if (overlay_) {
    engine::Log::Warning(fmt::format("[DesktopAds] {0} refused: a video is already playing", placement.Name));
    // The refused result still carries a finished task holding false, so a caller may await it
    // either way.
    return {false, engine::Task<bool>::FromResult(false)};
  }
  adWillBeShown_.Raise({placement.Name});
  overlay_ = BuildOverlay(placement.Name);
  engine::Log::Info(fmt::format("[DesktopAds] Showing rewarded video {0}", placement.Name));
  return {true, Play(placement.Name)};
}

// Takes the name by value: the coroutine outlives the call, and the caller's placement may be gone
// by the time it resumes.
engine::Task<bool> DesktopAdManager::Play(std::string placement) {
  const std::weak_ptr<int> alive = lifetime_;
  // Unscaled: a paused game still sees its video end.
  co_await engine::Delay(duration_, engine::DelayType::Unscaled);
  // Past the wait no member may be touched until this check. The destructor has already removed
  // the overlay, so nothing is left to do, and no reward is given.
  if (alive.expired()) co_return false;
  if (overlay_) engine::Object::Destroy(overlay_.get());
  overlay_.reset();
  engine::Log::Info(fmt::format("[DesktopAds] Rewarded video {0} watched", placement));
  adWasShown_.Raise({placement, {"desktop_rewarded_video"}});
  co_return true;
}

}  // namespace ads
