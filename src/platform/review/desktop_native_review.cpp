/*
 * Registers three handlers under the Java class name; they share one set of live handles, which
 * newInstance fills, RequestReview checks and release empties.
 */
#include "platform/review/desktop_native_review.h"

#include "engine/android/native_message_receiver.h"
#include "engine/runtime/application.h"

namespace platform {

using engine::android::FromJava;
using engine::android::JavaException;
using engine::android::JavaValue;

DesktopNativeReview::DesktopNativeReview()
    : DesktopNativeReview(engine::Application::CommandLineValue("review-silent").value_or("0") != "0") {}

DesktopNativeReview::DesktopNativeReview(bool silent) : JavaClass(kClassName), silent_(silent) {
  Define("newInstance", [this](std::span<const JavaValue>) -> JavaValue {
    // Handles count up from 1 and are not reused, so a released one stays invalid.
    live_.insert(++lastInstance_);
    return JavaValue(lastInstance_);
  });
  Define("RequestReview", [this](std::span<const JavaValue> args) -> JavaValue {
    // The count is tested first, so args[0] is read only when it exists.
    if (args.size() != 3 || !live_.contains(FromJava<std::int64_t>(args[0])))
      throw JavaException("RequestReview needs a live instance, an object name and a method name");
    // A silent review still counts as requested; only its message is held back.
    ++requests_;
    if (!silent_) engine::android::SendMessageNextFrame(FromJava<std::string>(args[1]), FromJava<std::string>(args[2]));
    return {};
  });
  Define("release", [this](std::span<const JavaValue> args) -> JavaValue {
    // Releasing an unknown handle, or the same one twice, changes nothing.
    if (!args.empty()) live_.erase(FromJava<std::int64_t>(args[0]));
    return {};
  });
}

}  // namespace platform
