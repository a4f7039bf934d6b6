#include "backend/identity/app_set_data_provider.h"

#include "engine/android/android_java_class.h"
#include "engine/runtime/game_object.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::GameServer {

std::shared_ptr<IAppSetIdProvider> AppSetDataProvider::Create() {
  return std::make_shared<AndroidAppSetDataProvider>();
}

bool AppSetDataReceiver::ReceiveMessage(std::string_view method, const std::string& text) {
  if (method != "OnCompleted") return false;
  OnCompleted(text);
  return true;
}

engine::Task<std::string> AndroidAppSetDataProvider::GetAppSetId() {
  if (!appSetId_.empty()) co_return appSetId_;
  if (_taskCompletionSource) co_return co_await _taskCompletionSource->GetTask();
  {
    engine::android::AndroidJavaClass utility(platform::android::kAppSetUtilityClass);
    std::string cached = utility.CallStatic<std::string>("getCachedAppSetId");
    if (!cached.empty()) {
      appSetId_ = std::move(cached);
      co_return appSetId_;
    }
  }
  const engine::TaskCompletionSource<std::string> completion;
  _taskCompletionSource = completion;
  auto& receiver = engine::GameObject::Create(ReceiverName)->AddComponent<AppSetDataReceiver>();
  _receiver = &receiver;
  receivedSubscription_ =
      receiver.ReceivedAppSetId().Subscribe([completion](const std::string& value) { completion.TrySetResult(value); });
  engine::android::AndroidJavaClass(platform::android::kAppSetUtilityClass)
      .CallStatic("getAppSetId", ReceiverName, "OnCompleted");
  appSetId_ = co_await completion.GetTask();
  receivedSubscription_.Reset();
  if (_receiver) engine::Object::Destroy(&_receiver->gameObject());
  _receiver.reset();
  co_return appSetId_;
}

}  // namespace Calmorren::GameServer
