/*
 * Asks the Java plug-in for the advertising id and hands one reply to the callbacks that wait for
 * it. A cached answer is delivered inside the request; otherwise a receiver object gets the reply
 * as a message. Both routes share the same parsing and finish in Answer.
 */
#include "backend/identity/android_advertising_id_plugin.h"

#include <optional>
#include <stdexcept>

#include "engine/android/android_java_class.h"
#include "engine/runtime/game_object.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AdvertisingId {
namespace {

bool ParseBoolean(std::string_view text) {
  // Only the text is lowered, so the word compared with must be in lower case: "True" matches
  // "true".
  const auto equals = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace

AndroidAdvertisingIdPlugin::~AndroidAdvertisingIdPlugin() {
  if (_callback) engine::Object::Destroy(&_callback->gameObject());
}

void AndroidAdvertisingIdPlugin::RequestAdvertisingId(AdvertisingIdCallback callback) {
  const engine::android::AndroidJavaClass plugin(platform::android::kAdvertisingIdPluginClass);
  // Queued before the cache is read because a cached answer is delivered through the queue too,
  // which also serves requests left from an earlier fetch.
  pendingCallbacks_.push_back(std::move(callback));
  if (const auto cached = plugin.CallStatic<std::optional<std::string>>("getCachedAdvertisingId")) {
    InvokeAdvertisingIdCallback(*cached);
    return;
  }
  // The receiver must exist before the fetch starts, as the reply is addressed to it.
  EnsureReceiver();
  plugin.CallStatic("getAdvertisingId");
}

void AndroidAdvertisingIdPlugin::EnsureReceiver() {
  if (_callback) return;
  engine::GameObject* object = engine::GameObject::Create(AdvertisingIdPluginCallback::ObjectName);
  // Keeps the receiver through a scene change between the request and its reply.
  engine::GameObject::DontDestroyOnLoad(object);
  auto& receiver = object->AddComponent<AdvertisingIdPluginCallback>();
  _callback = &receiver;
  successSubscription_ = receiver.Success().Subscribe(
      std::function<void(const std::string&)>([this](const std::string& text) { InvokeAdvertisingIdCallback(text); }));
  errorSubscription_ = receiver.Error().Subscribe(
      std::function<void()>([this] { Answer(AdvertisingIdConstants::ZeroAdvertisingId, false); }));
}

void AndroidAdvertisingIdPlugin::InvokeAdvertisingIdCallback(const std::string& text) {
  const auto separator = text.find(';');
  if (separator == std::string::npos)
    throw std::invalid_argument("advertising id answer '" + text + "' has no limit-tracking flag");
  const bool limitTracking = ParseBoolean(std::string_view(text).substr(separator + 1));
  // The flag is inverted on the way out: "abc;False" answers with "abc" and tracking enabled,
  // "abc;True" with the zero id and tracking disabled.
  Answer(limitTracking ? std::string(AdvertisingIdConstants::ZeroAdvertisingId) : text.substr(0, separator),
         !limitTracking);
}

void AndroidAdvertisingIdPlugin::Answer(const std::string& id, bool trackingEnabled) {
  // Callbacks may ask again from inside; those wait for the next answer.
  std::vector<AdvertisingIdCallback> callbacks;
  callbacks.swap(pendingCallbacks_);
  for (const auto& callback : callbacks)
    if (callback) callback(id, trackingEnabled);
}

}  // namespace Calmorren::AdvertisingId
