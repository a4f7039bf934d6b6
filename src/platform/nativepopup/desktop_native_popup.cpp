/*
 * Plays the popup's Java class in memory: ShowPopup records an alert and announces it to the
 * handler, and Answer closes the newest one and messages the game. The open alerts form a stack,
 * while the shown list only grows.
 */
#include "platform/nativepopup/desktop_native_popup.h"

#include "engine/android/native_message_receiver.h"
#include "engine/runtime/application.h"

namespace platform {
namespace {

// No argument means no automatic answer; a value other than "yes" means no.
std::optional<bool> AnswerFromLaunchArguments() {
  const auto value = engine::Application::CommandLineValue("native-popup-answer");
  if (!value) return std::nullopt;
  return *value == "yes";
}

std::string Text(std::span<const engine::android::JavaValue> args, std::size_t index) {
  if (index >= args.size()) throw engine::android::JavaException("ShowPopup takes four arguments");
  return engine::android::FromJava<std::string>(args[index]);
}

}  // namespace

DesktopNativePopup::DesktopNativePopup() : DesktopNativePopup(AnswerFromLaunchArguments()) {}

DesktopNativePopup::DesktopNativePopup(std::optional<bool> automaticAnswer)
    : JavaClass(kClassName), automaticAnswer_(automaticAnswer) {
  Define("ShowPopup", [this](std::span<const engine::android::JavaValue> args) -> engine::android::JavaValue {
    if (args.size() != 4) throw engine::android::JavaException("ShowPopup takes four arguments");
    Alert alert{Text(args, 0), Text(args, 1), Text(args, 2),
                engine::android::FromJava<std::optional<std::string>>(args[3])};
    shown_.push_back(alert);
    open_.push_back(alert);
    if (opened_) opened_(alert);
    // Comes after the push, since Answer works on the open stack and does nothing when it is
    // empty.
    if (automaticAnswer_) Answer(*automaticAnswer_);
    return {};
  });
}

bool DesktopNativePopup::Answer(bool yes) {
  if (open_.empty()) return false;
  open_.pop_back();
  // Sent for the next frame, so even an automatic answer arrives after ShowPopup has returned.
  engine::android::SendMessageNextFrame(kCallbackObject, yes ? "OnOkAction" : "OnCancelAction");
  return true;
}

}  // namespace platform
