/*
 * Draws a dialog for each alert the popup announces and wires its buttons back to the popup's
 * Answer. The popup keeps the stack of open alerts; a dialog holds only its own root object and a
 * reference to the popup, which must outlive it.
 */
#include "platform/nativepopup/native_alert_window.h"

#include "engine/runtime/game_object.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace platform {
namespace {

using standin_ui::Label;
using standin_ui::PageButton;
using standin_ui::StandInLook;

// Above the game and the system pages, as system alerts are.
constexpr int kAlertOrder = 980;
constexpr engine::Vector2 kDialogSize{860, 700};

void BuildDialog(DesktopNativePopup& nativePopup, const DesktopNativePopup::Alert& alert) {
  engine::GameObject* root = engine::GameObject::Create("NativeAlert");
  // The alert is already in open() here, so the first dialog gets 981 and a second above it 982.
  const int order = kAlertOrder + static_cast<int>(nativePopup.open().size());
  engine::GameObject* panel = standin_ui::OverlayPanel(root, order, kDialogSize, {0.1f, 0.32f}, {0.9f, 0.68f});
  Label(&panel->transform(), alert.title, 56, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.06f, 0.74f},
        {0.94f, 0.94f})
      .set_fontStyle(engine::FontStyle::Bold);
  Label(&panel->transform(), alert.message, 36, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.08f, 0.32f},
        {0.92f, 0.74f});
  // Answer takes no alert and closes the newest, which is the dialog with the highest order.
  const auto answer = [&nativePopup, root](bool yes) {
    return [&nativePopup, root, yes] {
      nativePopup.Answer(yes);
      engine::Object::Destroy(root);
    };
  };
  // Without a "no" text there is one centred button, and it answers yes.
  if (alert.no) {
    PageButton(&panel->transform(), *alert.no, false, {0.06f, 0.07f}, {0.48f, 0.26f}, answer(false));
    PageButton(&panel->transform(), alert.yes, true, {0.52f, 0.07f}, {0.94f, 0.26f}, answer(true));
  } else {
    PageButton(&panel->transform(), alert.yes, true, {0.29f, 0.07f}, {0.71f, 0.26f}, answer(true));
  }
}

}  // namespace

// The popup holds a single handler, so this replaces one set earlier.
void ShowAlertsInWindow(DesktopNativePopup& nativePopup) {
  nativePopup.OnOpened([&nativePopup](const DesktopNativePopup::Alert& alert) { BuildDialog(nativePopup, alert); });
}

}  // namespace platform
