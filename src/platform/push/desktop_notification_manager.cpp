/*
 * Answers the push classes' Java calls from memory and sends results to the callback object as
 * next-frame messages. Token requests use up the scripted failures before the token is given; the
 * recorded calls can be read back through the accessors.
 */
#include "platform/push/desktop_notification_manager.h"

#include "engine/android/native_message_receiver.h"
#include "engine/runtime/application.h"
#include "engine/runtime/player_loop.h"

namespace platform::push {

using engine::android::FromJava;
using engine::android::JavaValue;

namespace {

// Handed out by getInstance; the methods below do not check it.
constexpr std::int64_t kManagerHandle = 1;

}  // namespace

DesktopNotificationManager::DesktopNotificationManager()
    : DesktopNotificationManager(
          engine::Application::CommandLineValue("push-token").value_or("desktop-push-token-0001")) {}

DesktopNotificationManager::DesktopNotificationManager(std::optional<std::string> token)
    : JavaClass(kClassName), token_(std::move(token)) {
  Define("getInstance", [](std::span<const JavaValue>) -> JavaValue { return JavaValue(kManagerHandle); });
  Define("onApplicationFocus", [this](std::span<const JavaValue> args) -> JavaValue {
    // args[0] is the handle and args[1] the focus flag; a call with another argument count is not
    // recorded.
    if (args.size() == 2) focusCalls_.push_back(FromJava<bool>(args[1]));
    return {};
  });
  Define("requestToken", [this](std::span<const JavaValue>) -> JavaValue {
    // Recorded before the outcome is chosen, so failed requests count too.
    tokenRequestTimes_.push_back(engine::PlayerLoop::Current().time().time());
    // After FailNextTokenRequests(2), requests one and two fail and the third gets the token. With
    // no token set, that third request gets no message at all.
    if (failuresLeft_ > 0) {
      --failuresLeft_;
      engine::android::SendMessageNextFrame(kCallbackObject, "OnTokenFailedToReceive");
    } else if (token_) {
      engine::android::SendMessageNextFrame(kCallbackObject, "OnTokenReceived", *token_);
    }
    return {};
  });
  Define("getLastNotificationIntent", [this](std::span<const JavaValue>) -> JavaValue {
    return lastIntent_ ? JavaValue(*lastIntent_) : JavaValue();
  });
}

void DesktopNotificationManager::DeliverMessage(const std::string& json) const {
  engine::android::SendMessageNextFrame(kCallbackObject, "OnMessageReceived", json);
}

DesktopNotificationSettings::DesktopNotificationSettings() : JavaClass(kClassName) {
  Define("open", [this](std::span<const JavaValue>) -> JavaValue {
    ++opened_;
    return {};
  });
}

}  // namespace platform::push
