#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/event.h"
#include "flow/asset_source.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace level::gameplay {

// A tutorial overlay: a toolkit screen on a camera-space canvas that can be
// placed in any sorting layer, order and depth.
class TutorialOverlayScreen : public CalMorren::Sembrolith::UI::Components::Screen {
 public:
  engine::Canvas* canvas = nullptr;

  void SetCamera(engine::Camera* camera);
  void SetSortingLayerName(const std::string& name);
  void SetSortingOrder(int order);
  void SetPlaneDistance(float distance);

 protected:
  TutorialOverlayScreen() = default;
  TutorialOverlayScreen(const TutorialOverlayScreen& other) : Screen(other), canvas(other.canvas) {}
  void RemapReferences(const engine::CloneMap& map) override;
};

// Darkens everything behind the step's object.
class TutorialDimScreen final : public engine::ComponentBase<TutorialDimScreen, TutorialOverlayScreen> {};

// Pulses the finger; restarted from its beginning by every opening.
class FingerTapAnimator final : public engine::ComponentBase<FingerTapAnimator> {
 public:
  static constexpr float kPeriodSeconds = 0.9f;
  void Restart() { time_ = 0; }
  [[nodiscard]] float Time() const { return time_; }
  void Update() override;

 private:
  float time_ = 0;
};

// The tapping finger, moved over the target.
class TutorialFingerScreen final : public engine::ComponentBase<TutorialFingerScreen, TutorialOverlayScreen> {
 public:
  FingerTapAnimator* tapAnimator = nullptr;
  engine::RectTransform* fingerPivot = nullptr;

  TutorialFingerScreen() = default;
  TutorialFingerScreen(const TutorialFingerScreen& other)
      : ComponentBase(other), tapAnimator(other.tapAnimator), fingerPivot(other.fingerPivot) {}

  void Initialize() override;
  void OnDestroy() override { openStart_.Reset(); }
  // A screen point (pixels) into the canvas; the canvas origin when the
  // point cannot be placed on it.
  void SetScreenPosition(float x, float y);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription openStart_;
};

// The step's explanation, placed by its own layout.
class TutorialMessageScreen final : public engine::ComponentBase<TutorialMessageScreen, TutorialOverlayScreen> {
 public:
  engine::TextLabel* messageText = nullptr;
  engine::RectTransform* messagePivot = nullptr;

  TutorialMessageScreen() = default;
  TutorialMessageScreen(const TutorialMessageScreen& other)
      : ComponentBase(other), messageText(other.messageText), messagePivot(other.messagePivot) {}

  void SetMessage(const std::string& text);
  // The layout places the message; a position is accepted and not used.
  void SetAnchoredPosition(engine::Vector2 /*position*/) {}

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
};

// The three overlays' handles, shared by every presenter of a scope so that
// they share the screens the handles keep.
struct TutorialScreenHandles {
  std::shared_ptr<::flow::AssetSource<TutorialFingerScreen>> FingerScreenHandle;
  std::shared_ptr<::flow::AssetSource<TutorialDimScreen>> DimScreenHandle;
  std::shared_ptr<::flow::AssetSource<TutorialMessageScreen>> MessageScreenHandle;

  // The game's own overlays.
  static TutorialScreenHandles Shipped();
};

inline constexpr std::string_view kTutorialDimScreenPrefab = "Tutorial/TutorialDimScreen";
inline constexpr std::string_view kTutorialFingerScreenPrefab = "Tutorial/TutorialFingerScreen";
inline constexpr std::string_view kTutorialMessageScreenPrefab = "Tutorial/TutorialMessageScreen";

void RegisterTutorialScreenPrefabs();

}  // namespace level::gameplay
