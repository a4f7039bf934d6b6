#include "device/rateus/native_review_plugin.h"

#include "engine/android/android_java_class.h"
#include "engine/android/native_message_receiver.h"
#include "engine/runtime/game_object.h"

namespace Calmorren::Popups::RateUs {

void AndroidNativeReviewPlugin::RequestReview(std::function<void()> completeCallback) {
  auto& receiver = engine::android::CreateCallbackObject(kCallbackObject);
  engine::GameObject* object = &receiver.gameObject();
  receiver.On(kCallbackMethod, [object, completeCallback](const std::string&) {
    if (completeCallback) completeCallback();
    engine::Object::Destroy(object);
  });
  const engine::android::AndroidJavaClass review(kClassName);
  const auto instance = review.CallStatic<std::int64_t>("newInstance");
  try {
    review.CallStatic("RequestReview", instance, kCallbackObject, kCallbackMethod);
  } catch (...) {
    review.CallStatic("release", instance);
    throw;
  }
  review.CallStatic("release", instance);
}

}  // namespace Calmorren::Popups::RateUs
