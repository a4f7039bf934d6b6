#pragma once

#include <functional>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/text_label.h"

namespace ads {

// The ads SDK's ad kinds, as the fake screen names them.
enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

// "Banner", "Interstitial" or "RewardedVideo".
const char* AdTypeName(AdType type);

// The full-screen test screen of a fake ad ("CalmorrenAdsFakeScreen"): it
// names the ad type and the placement, a tap on the ad is its click, and a
// close button ends it (a rewarded one also has a close without reward).
// The first of the close buttons pressed ends the ad once; the screen's
// root goes with it.
class FakeAdScreen final : public engine::ComponentBase<FakeAdScreen> {
 public:
  using ClickCallback = std::function<void()>;
  using CloseCallback = std::function<void(bool)>;

  FakeAdScreen() = default;
  // A copy keeps the template's references, none of the set-up.
  FakeAdScreen(const FakeAdScreen& other)
      : ComponentBase(other),
        adTypeInfoText(other.adTypeInfoText),
        placementInfoText(other.placementInfoText),
        closeWithNoRewardButton(other.closeWithNoRewardButton) {}

  // Set in the template.
  engine::ObjectRef<engine::TextLabel> adTypeInfoText;
  engine::ObjectRef<engine::TextLabel> placementInfoText;
  engine::ObjectRef<engine::GameObject> closeWithNoRewardButton;

  // Stores the three; the specific set-ups below use it.
  void Setup(AdType adType, std::string placementName, ClickCallback clickCallback);
  // Hides the close-without-reward button; `closeCallback` runs whichever
  // close is pressed.
  void SetupForInterstitial(std::string placementName, ClickCallback clickCallback,
                            std::function<void()> closeCallback);
  // Shows the close-without-reward button; `closeCallback` gets whether the
  // reward was earned.
  void SetupForRewardedVideo(std::string placementName, ClickCallback clickCallback, CloseCallback closeCallback);

  // Button targets.
  void Close() { Finish(true); }
  void CloseWithNoReward() { Finish(false); }
  void AdClicked();

  [[nodiscard]] AdType Type() const { return adType_; }
  [[nodiscard]] const std::string& PlacementName() const { return placementName_; }

  void RemapReferences(const engine::CloneMap& map) override;
  // The texts follow the set-up made right after the screen was created.
  void Start() override;

 private:
  void Finish(bool result);

  AdType adType_ = AdType::Banner;
  std::string placementName_;
  ClickCallback clickCallback_;
  CloseCallback closeCallback_;
  bool closed_ = false;
};

}  // namespace ads
