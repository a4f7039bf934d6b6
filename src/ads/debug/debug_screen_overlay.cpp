/*
 * Puts a floating button on screen that opens the debug screen. CreateOverlay builds it from its
 * template, gives it the manager and places it at an edge; from then on pointer events drive it.
 * isDragging_ links those events: OnDrag sets it, OnPointerClick reads it and OnEndDrag clears it.
 */
#include "ads/debug/debug_screen_overlay.h"

#include <cmath>

#include "ads/debug/debug_screen.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "foundation/command_line.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void DebugScreenOverlayBootstrap::CreateOverlay(AdManager& adManager) {
  if (!Calmorren::CommandLine::CommandLine::Get("adoverlay")) return;
  const auto overlayTemplate = engine::PrefabRegistry::Find(kTemplate);
  if (!overlayTemplate) {
    Log::Error(std::string("[KVRSDK][Ads] Missing \"") + kTemplate + "\" template");
    return;
  }
  engine::GameObject* overlay = overlayTemplate->Instantiate();
  if (overlay == nullptr) {
    Log::Error(std::string("[KVRSDK][Ads] Missing \"") + kTemplate + "\" template");
    return;
  }
  engine::GameObject::DontDestroyOnLoad(overlay);
  auto* button = overlay->GetComponentInChildren<DebugScreenOverlayDraggableButton>(true);
  if (button == nullptr) {
    Log::Error(std::string("[KVRSDK][Ads] DebugScreenOverlayDraggableButton not found in \"") + kTemplate + "\"");
    return;
  }
  // Until this is set a tap does nothing, as OnPointerClick tests the pointer.
  button->adManager = &adManager;
  button->ApplyInitialLayout(Calmorren::CommandLine::CommandLine::Get("adoverlay_position"));
}

void DebugScreenOverlayDraggableButton::Awake() {
  canvas_ = GetComponentInParent<engine::Canvas>();
  rectTransform_ = GetComponent<engine::RectTransform>();
  image_ = GetComponent<engine::Image>();
  if (image_ == nullptr) return;
  originalColor_ = image_->color();
  // Full opacity: a translucent button still shows it is pressed.
  darkenedColor_ = {originalColor_.r * 0.75f, originalColor_.g * 0.75f, originalColor_.b * 0.75f, 1};
}

// Looks up the rect itself, so it also works before Awake has run. With a centred pivot, half the
// width as offset makes the button touch the edge: 128 wide gives x = 64 on the left and -64 on
// the right.
void DebugScreenOverlayDraggableButton::ApplyInitialLayout(const std::optional<std::string>& position) {
  if (rectTransform_ == nullptr) rectTransform_ = GetComponent<engine::RectTransform>();
  if (rectTransform_ == nullptr) return;
  const bool right = position && *position == kRightEdge;
  const float x = right ? 1.0f : 0.0f;
  rectTransform_->set_anchorMin({x, 0.5f});
  rectTransform_->set_anchorMax({x, 0.5f});
  const float width = rectTransform_->sizeDelta().x;
  rectTransform_->set_anchoredPosition({right ? -width / 2 : width / 2, 0});
}

void DebugScreenOverlayDraggableButton::OnPointerDown(engine::PointerEventData&) {
  if (image_) image_->set_color(darkenedColor_);
}

void DebugScreenOverlayDraggableButton::OnPointerUp(engine::PointerEventData&) {
  if (image_) image_->set_color(originalColor_);
}

void DebugScreenOverlayDraggableButton::OnBeginDrag(engine::PointerEventData& data) {
  isDragging_ = false;
  initialPointerPos_ = data.position;
}

void DebugScreenOverlayDraggableButton::OnDrag(engine::PointerEventData& data) {
  // Measured from where the drag began. Once set, the flag stays for the whole drag, even if the
  // pointer returns to its start.
  if (!isDragging_ && Distance(data.position, initialPointerPos_) > kDragThreshold) isDragging_ = true;
  if (rectTransform_ == nullptr) return;
  const float scale = canvas_ ? canvas_->scaleFactor() : 1.0f;
  // Pointer movement is divided by the canvas scale to give canvas units: 30 at scale 1.5 moves
  // the button by 20. Movement below the threshold shifts the button too, yet still counts as a
  // tap.
  rectTransform_->set_anchoredPosition(rectTransform_->anchoredPosition() + data.delta / scale);
}

void DebugScreenOverlayDraggableButton::OnEndDrag(engine::PointerEventData&) { isDragging_ = false; }

// Relies on the click arriving before OnEndDrag; with the flag already cleared, the end of a drag
// would open the screen.
void DebugScreenOverlayDraggableButton::OnPointerClick(engine::PointerEventData&) {
  if (!isDragging_ && adManager) DebugScreen::Show(*adManager);
}

}  // namespace ads
