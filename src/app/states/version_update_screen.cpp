/*
 * Turns clicks on the update popup's three buttons into one event carrying the player's choice:
 * true from the update button, false from either way of closing. Initialize must run before clicks
 * are relayed.
 */
#include "app/states/version_update_screen.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"

namespace app {

using CalMorren::Sembrolith::UI::IClickable;

// CloseClicked and the subscriptions are left out on purpose of the copy's list, so a clone starts
// with none and wires its own buttons in Initialize.
VersionUpdateScreen::VersionUpdateScreen(const VersionUpdateScreen& other)
    : ComponentBase(other),
      updateButton(other.updateButton),
      closeButton(other.closeButton),
      closeBackgroundButton(other.closeBackgroundButton),
      canvas(other.canvas) {}

void VersionUpdateScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  updateButton = map(updateButton);
  closeButton = map(closeButton);
  closeBackgroundButton = map(closeBackgroundButton);
  canvas = map(canvas);
}

void VersionUpdateScreen::Initialize() {
  Screen::Initialize();
  // A button that isn't assigned yields an empty subscription, so a prefab may leave any of the
  // three out.
  const auto wire = [](Button* button, auto handler) {
    return button != nullptr ? button->Clicked().Subscribe([handler](IClickable&) { handler(); })
                             : engine::Subscription();
  };
  update_ = wire(updateButton, [this] { OnUpdateClicked(); });
  close_ = wire(closeButton, [this] { OnCloseClicked(); });
  closeBackground_ = wire(closeBackgroundButton, [this] { OnCloseClicked(); });
}

void VersionUpdateScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void VersionUpdateScreen::UpdateCloseButtonState(bool isForceUpdate) {
  // The close button disappears when the update is forced, while the background object stays
  // active and only stops reacting.
  if (closeButton != nullptr) closeButton->gameObject().SetActive(!isForceUpdate);
  if (closeBackgroundButton != nullptr) closeBackgroundButton->SetInteractive(!isForceUpdate, true);
}

}  // namespace app
