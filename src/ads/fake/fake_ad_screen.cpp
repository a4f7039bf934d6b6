/*
 * Drives the fake ad's screen: it shows the ad type and placement, and reports clicks and the
 * close to whoever opened it. A setup method must run before Start, which writes the stored values
 * into the labels. Both setups end in one closeCallback_ taking a bool, so Finish needs no
 * knowledge of the ad type. closed_ ends the screen's life for clicks and further closes alike.
 */
#include "ads/fake/fake_ad_screen.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"

namespace ads {

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::RewardedVideo: return "RewardedVideo";
  }
  return "Banner";
}

void FakeAdScreen::Setup(AdType adType, std::string placementName, ClickCallback clickCallback) {
  adType_ = adType;
  placementName_ = std::move(placementName);
  clickCallback_ = std::move(clickCallback);
}

void FakeAdScreen::SetupForInterstitial(std::string placementName, ClickCallback clickCallback,
                                        std::function<void()> closeCallback) {
  Setup(AdType::Interstitial, std::move(placementName), std::move(clickCallback));
  // One template serves both ad types, so each setup sets this button's state explicitly.
  if (closeWithNoRewardButton) closeWithNoRewardButton->SetActive(false);
  // An interstitial has no reward: either close ends it alike.
  closeCallback_ = [close = std::move(closeCallback)](bool) {
    if (close) close();
  };
}

void FakeAdScreen::SetupForRewardedVideo(std::string placementName, ClickCallback clickCallback,
                                         CloseCallback closeCallback) {
  Setup(AdType::RewardedVideo, std::move(placementName), std::move(clickCallback));
  if (closeWithNoRewardButton) closeWithNoRewardButton->SetActive(true);
  closeCallback_ = std::move(closeCallback);
}

// May report several clicks while the screen is open, but none after Finish.
void FakeAdScreen::AdClicked() {
  if (!closed_ && clickCallback_) clickCallback_();
}

void FakeAdScreen::Start() {
  if (adTypeInfoText) adTypeInfoText->set_text(std::string("Fake ") + AdTypeName(adType_));
  if (placementInfoText) placementInfoText->set_text("Placement: " + placementName_);
}

void FakeAdScreen::Finish(bool result) {
  // The root goes at the end of the frame: a second tap before then ends
  // nothing twice.
  if (closed_) return;
  closed_ = true;
  // Moved to a local first, so the call below relies on no member once the screen is marked for
  // destruction.
  const CloseCallback close = std::move(closeCallback_);
  engine::Object::Destroy(&transform().root().gameObject());
  if (close) close(result);
}

// Points the references at the clone's own objects; otherwise an instance would go on using those
// it was copied from.
void FakeAdScreen::RemapReferences(const engine::CloneMap& map) {
  adTypeInfoText = map(adTypeInfoText);
  placementInfoText = map(placementInfoText);
  closeWithNoRewardButton = map(closeWithNoRewardButton);
}

}  // namespace ads
