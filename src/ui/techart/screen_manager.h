#pragma once

#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/techart/kvr_screen.h"

namespace CalMorren::TechArt {

// Classifies the screen and watches the canvas size, orientation and
// density every 0.3 s, raising ScreenChanged (at most once a check) when
// one of them changed. The screen-fitting components listen to it.
class ScreenManager final : public engine::ComponentBase<ScreenManager> {
 public:
  explicit ScreenManager(KVRScreen& screen) : screen_(&screen) {}
  ScreenManager(const ScreenManager& other);

  bool ignoreUnityScreenOrientation = true;
  float minWidescreenDiagonalInInches = 1000;
  float minScreenWidthForBigBannerInInches = 1000;
  bool allowForceAutorotationForWideScreenDevices = true;
  // The canvas watched; the nearest one above when empty at creation.
  engine::Canvas* canvas = nullptr;

  engine::Event<> ScreenChanged;

  [[nodiscard]] bool IsPortraitOrientation() const;
  [[nodiscard]] bool IsLandscapeOrientation() const;
  [[nodiscard]] bool IsWideScreen() const;
  [[nodiscard]] bool IsWideForBigBanner() const;
  [[nodiscard]] bool HasTopSafeArea();
  [[nodiscard]] bool HasBottomSafeArea();
  [[nodiscard]] float GetTopSafeAreaOffset();
  [[nodiscard]] float GetBottomSafeAreaOffset();
  [[nodiscard]] static bool HasNoSafeAreaForSure() { return false; }
  [[nodiscard]] static bool HasNoTopSafeAreaForSure() { return false; }

  void CacheSafeAreaValues();
  void UpdateOrientationAndResolution();
  void EnableAutoRotation();

  [[nodiscard]] KVRScreen& screen() const { return *screen_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  [[nodiscard]] engine::Vector2 CanvasSize() const;
  [[nodiscard]] float Dpi() const { return screen_->dpi(); }
  engine::Task<> Begin();
  engine::Task<> Watch();

  KVRScreen* screen_;
  engine::RectTransform* canvasRect_ = nullptr;
  float previousScreenDpi_ = 0;
  engine::Vector2 previousCanvasSize_{};
  engine::ScreenOrientation previousOrientation_ = engine::ScreenOrientation::Portrait;
  float safeAreaMinY_ = 0;
  float safeAreaMaxY_ = 0;
};

}  // namespace CalMorren::TechArt
