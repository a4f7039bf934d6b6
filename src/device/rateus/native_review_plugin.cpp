#include "device/rateus/native_review_plugin.h"

#include "engine/android/android_java_class.h"
#include "engine/android/native_message_receiver.h"
#include "engine/runtime/game_object.h"

namespace Calmorren::Popups::RateUs {
namespace {

// Asks the native class for one review flow; the instance is released
// whether or not the call fails.
void CallNativeReview() {
  const engine::android::AndroidJavaClass review(AndroidNativeReviewPlugin::kClassName);
  const auto instance = review.CallStatic<std::int64_t>("newInstance");
  try {
    review.CallStatic("RequestReview", instance, AndroidNativeReviewPlugin::kCallbackObject,
                      AndroidNativeReviewPlugin::kCallbackMethod);
  } catch (...) {
    review.CallStatic("release", instance);
    throw;
  }
  review.CallStatic("release", instance);
}

}  // namespace

void AndroidNativeReviewPlugin::RequestReview(std::function<void()> completeCallback) {
  auto& receiver = engine::android::CreateCallbackObject(kCallbackObject);
  engine::GameObject* object = &receiver.gameObject();
  receiver.On(kCallbackMethod, [object, completeCallback](const std::string&) {
    if (completeCallback) completeCallback();
    engine::Object::Destroy(object);
  });
  try {
    CallNativeReview();
  } catch (...) {
    // A flow that never started must not take the next request's answer.
    object->SetActive(false);
    engine::Object::Destroy(object);
    throw;
  }
}

}  // namespace Calmorren::Popups::RateUs
