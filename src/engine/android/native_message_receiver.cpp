#include "engine/android/native_message_receiver.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace engine::android {
namespace {

Task<> DeliverNextFrame(std::string objectName, std::string method, std::string value) {
  co_await NextFrame();
  SendMessage(objectName, method, value);
}

}  // namespace

void NativeMessageReceiver::On(std::string method, Handler handler) {
  handlers_[std::move(method)] = std::move(handler);
}

bool NativeMessageReceiver::Receive(std::string_view method, const std::string& value) const {
  const auto found = handlers_.find(method);
  if (found == handlers_.end()) return false;
  // A copy: the handler may destroy this receiver.
  const Handler handler = found->second;
  handler(value);
  return true;
}

NativeMessageReceiver& CreateCallbackObject(std::string name) {
  GameObject* object = GameObject::Create(std::move(name));
  GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<NativeMessageReceiver>();
}

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& value) {
  for (const auto* receiver : GameObject::FindObjectsByType<NativeMessageReceiver>()) {
    if (receiver->gameObject().name() != objectName) continue;
    if (receiver->Receive(method, value)) return true;
  }
  Log::Warning("SendMessage: no object \"" + std::string(objectName) + "\" receives " + std::string(method));
  return false;
}

void SendMessageNextFrame(std::string objectName, std::string method, std::string value) {
  DeliverNextFrame(std::move(objectName), std::move(method), std::move(value)).Forget();
}

}  // namespace engine::android
