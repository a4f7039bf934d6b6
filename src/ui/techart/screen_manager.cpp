/*
 * Compares canvas size, orientation and density with the values last recorded and raises
 * ScreenChanged when one differs. Awake records the first values, Start raises the event once
 * unconditionally and begins the polling loop, and the pause and focus callbacks run the same
 * check without waiting for the next poll. The classification methods read the screen afresh on
 * each call, while the safe-area methods go through cached edges that survive an all-zero reading.
 */
#include "ui/techart/screen_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"

namespace CalMorren::TechArt {
namespace {

constexpr double kWatchSeconds = 0.3;

// The engine's approximate float equality.
bool Approximately(float a, float b) {
  // The tolerance is one millionth of the larger magnitude: near 160, values less than about
  // 0.00016 apart count as equal. The fixed floor takes over close to zero, where a relative
  // tolerance would vanish.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

// Copies the settings, the canvas pointer and the screen. The recorded values and the listeners of
// ScreenChanged are not carried over, so the copy needs its own Awake and its own subscribers.
ScreenManager::ScreenManager(const ScreenManager& other)
    : ComponentBase(other),
      ignoreUnityScreenOrientation(other.ignoreUnityScreenOrientation),
      minWidescreenDiagonalInInches(other.minWidescreenDiagonalInInches),
      minScreenWidthForBigBannerInInches(other.minScreenWidthForBigBannerInInches),
      allowForceAutorotationForWideScreenDevices(other.allowForceAutorotationForWideScreenDevices),
      canvas(other.canvas),
      screen_(other.screen_) {}

void ScreenManager::Awake() {
  if (canvas == nullptr) canvas = GetComponentInParent<engine::Canvas>();
  canvasRect_ = canvas != nullptr ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  previousScreenDpi_ = Dpi();
  previousCanvasSize_ = CanvasSize();
  // Set to a fixed value and not read from the screen, so a device that already reports landscape
  // raises ScreenChanged at the first check.
  previousOrientation_ = engine::ScreenOrientation::Portrait;
}

void ScreenManager::Start() { Begin().Forget(); }

engine::Task<> ScreenManager::Begin() {
  // A component that subscribes after this misses the event; ScreenFitter also applies itself in
  // its own Start, so the order of starts does not matter to it.
  ScreenChanged();
  Watch().Forget();
  co_await engine::NextFrame(destroyCancellationToken());
  if (allowForceAutorotationForWideScreenDevices && IsWideScreen()) EnableAutoRotation();
}

// The loop has no exit of its own and relies on the token to end the delay when the component is
// destroyed.
engine::Task<> ScreenManager::Watch() {
  const auto token = destroyCancellationToken();
  while (true) {
    co_await engine::Delay(kWatchSeconds, token);
    UpdateOrientationAndResolution();
  }
}

void ScreenManager::OnApplicationPause(bool paused) {
  if (!paused) UpdateOrientationAndResolution();
}

void ScreenManager::OnApplicationFocus(bool focused) {
  if (focused) UpdateOrientationAndResolution();
}

engine::Vector2 ScreenManager::CanvasSize() const {
  if (canvasRect_ == nullptr) return {};
  // A root canvas follows the screen as soon as it is read, not only when drawn.
  canvas->UpdateRoot();
  const engine::Rect rect = canvasRect_->rect();
  return {rect.width, rect.height};
}

void ScreenManager::UpdateOrientationAndResolution() {
  bool changed = false;
  const engine::Vector2 size = CanvasSize();
  const engine::Vector2 moved = size - previousCanvasSize_;
  // Squared distance, so the limit is a change of 0.00001 units. A smaller change is not recorded
  // either, so slow drift adds up against the old size until it counts.
  if (moved.x * moved.x + moved.y * moved.y >= 1e-10f) {
    previousCanvasSize_ = size;
    changed = true;
  }
  const engine::ScreenOrientation orientation = screen_->screen().orientation();
  // Unknown is not recorded, so a passage from Portrait through Unknown back to Portrait raises
  // nothing.
  if (orientation != engine::ScreenOrientation::Unknown && orientation != previousOrientation_) {
    previousOrientation_ = orientation;
    changed = true;
  }
  const float dpi = Dpi();
  if (!Approximately(dpi, previousScreenDpi_)) {
    previousScreenDpi_ = dpi;
    changed = true;
  }
  // Raised after all three values are recorded, so a listener reads the new state and several
  // changes make one event.
  if (changed) ScreenChanged();
}

bool ScreenManager::IsPortraitOrientation() const {
  const engine::Screen& screen = screen_->screen();
  // Comparing pixels makes exactly one of the two orientation tests true, with a square screen
  // counted as landscape. Going by the orientation code, a value such as AutoRotation fails both.
  if (ignoreUnityScreenOrientation) return screen.width() < screen.height();
  const auto code = screen.orientation();
  return code == engine::ScreenOrientation::Unknown || code == engine::ScreenOrientation::Portrait ||
         code == engine::ScreenOrientation::PortraitUpsideDown;
}

bool ScreenManager::IsLandscapeOrientation() const {
  const engine::Screen& screen = screen_->screen();
  if (ignoreUnityScreenOrientation) return screen.width() >= screen.height();
  const auto code = screen.orientation();
  return code == engine::ScreenOrientation::LandscapeLeft || code == engine::ScreenOrientation::LandscapeRight;
}

bool ScreenManager::IsWideScreen() const {
  const auto w = static_cast<float>(screen_->screen().width()), h = static_cast<float>(screen_->screen().height());
  const float dpi = Dpi();
  // Compares squared inches, which saves the square root: 1080 x 1920 at 480 dpi gives 21.1, a
  // diagonal of about 4.6 inches, against the default limit of 1000 squared.
  return (w * w + h * h) / (dpi * dpi) >= minWidescreenDiagonalInInches * minWidescreenDiagonalInInches;
}

bool ScreenManager::IsWideForBigBanner() const {
  return minScreenWidthForBigBannerInInches <= static_cast<float>(screen_->screen().width()) / Dpi();
}

void ScreenManager::CacheSafeAreaValues() {
  const engine::Rect area = screen_->screen().safeArea();
  // An all-zero area is taken as no reading, and the edges cached earlier stay in use.
  if (Approximately(area.x, 0) && Approximately(area.xMax(), 0) && Approximately(area.y, 0) &&
      Approximately(area.yMax(), 0))
    return;
  safeAreaMinY_ = area.y;
  safeAreaMaxY_ = area.yMax();
}

float ScreenManager::GetTopSafeAreaOffset() {
  CacheSafeAreaValues();
  // The area's y runs upwards from the bottom of the screen: at height 2400, an area from 60 to
  // 2280 gives a top offset of 120 and a bottom offset of 60.
  return static_cast<float>(screen_->screen().height()) - safeAreaMaxY_;
}

bool ScreenManager::HasTopSafeArea() { return GetTopSafeAreaOffset() > 0; }

float ScreenManager::GetBottomSafeAreaOffset() {
  CacheSafeAreaValues();
  return safeAreaMinY_;
}

bool ScreenManager::HasBottomSafeArea() { return GetBottomSafeAreaOffset() > 0; }

void ScreenManager::EnableAutoRotation() {
  engine::Screen& screen = screen_->screen();
  screen.set_orientation(engine::ScreenOrientation::AutoRotation);
  screen.autorotateToLandscapeLeft = true;
  screen.autorotateToLandscapeRight = true;
  screen.autorotateToPortrait = true;
  screen.autorotateToPortraitUpsideDown = !HasTopSafeArea();
  screen.set_orientation(engine::ScreenOrientation::AutoRotation);
}

}  // namespace CalMorren::TechArt
