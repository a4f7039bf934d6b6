/*
 * Finds the open popup anew each frame and compares it with the one remembered from the frame
 * before. A change restarts the reading time and, if offers are to be bought, opens a new
 * purchase. Once the time is up the purchase goes first, and the close control is tapped when it
 * no longer claims the frame.
 */
#include "app/boot/live_ops_popup_taps.h"

#include "app/boot/screen_taps.h"
#include "engine/runtime/world.h"
#include "liveops/creatives/live_ops_popup_component.h"

namespace app {
namespace {

using Calmorren::LiveOps::LiveOpsPopupComponent;
using Calmorren::LiveOps::ManifestCreativeType;

// The popup open over the game; icons are not popups.
LiveOpsPopupComponent* OpenPopup() {
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects()) {
    if (!object->IsAlive() || !object->activeInHierarchy()) continue;
    auto* popup = object->GetComponent<LiveOpsPopupComponent>();
    if (popup != nullptr && popup->Type() != ManifestCreativeType::PiggyIcon &&
        popup->Type() != ManifestCreativeType::CreativeIcon)
      return popup;
  }
  return nullptr;
}

// The close controls come as an interface, so the cast reaches the component and its object. The
// first one with a tap point wins.
std::optional<engine::Vector2> ClosePoint(const LiveOpsPopupComponent& popup) {
  for (auto* close : popup.CreativeCloseComponents())
    if (auto* component = dynamic_cast<engine::Component*>(close))
      if (auto point = taps::TapPoint(&component->gameObject())) return point;
  return std::nullopt;
}

}  // namespace

bool LiveOpsPopupTaps::Tick(long long frame) {
  LiveOpsPopupComponent* popup = OpenPopup();
  engine::GameObject* shown = popup != nullptr ? &popup->gameObject() : nullptr;
  if (open_.get() != shown) {
    // The popup whose close was tapped is gone: it counts once.
    if (closeTapped_) {
      ++closed_;
      if (piggy_) ++piggyBanksClosed_;
    }
    open_ = shown;
    closeTapped_ = false;
    // Remembered because by the time of the count above `popup` is another popup or null.
    piggy_ = popup != nullptr && popup->Type() == ManifestCreativeType::Piggy;
    closeAt_ = frame + kReadFrames;
    if (purchase_ && popup != nullptr) purchase_->Open();
  }
  if (popup == nullptr) return false;
  // A popup first seen at frame 100 is left alone until 160; if still open, it is tapped again at
  // 220.
  if (frame < closeAt_) return true;
  if (purchase_ && purchase_->Tick(frame, *popup)) return true;
  if (const auto point = ClosePoint(*popup)) {
    tap_(*point);
    closeTapped_ = true;
  }
  // A dropped tap is tried again after another look.
  closeAt_ = frame + kReadFrames;
  return true;
}

}  // namespace app
