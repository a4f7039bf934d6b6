#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/component.h"

namespace engine::android {

// The scene-object end of a native plug-in's answers: the plug-in names an
// object and a method, and the text it sends reaches the handler declared
// for that method here.
class NativeMessageReceiver final : public ComponentBase<NativeMessageReceiver> {
 public:
  using Handler = std::function<void(const std::string&)>;

  // Adds or replaces the handler of `method`.
  void On(std::string method, Handler handler);
  // False when no handler is declared for `method`.
  bool Receive(std::string_view method, const std::string& value) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

// A new object named `name`, kept across scene loads, with a receiver: the
// object a plug-in answers to.
NativeMessageReceiver& CreateCallbackObject(std::string name);

// What the native side does to answer: calls `method` with `value` on the
// first active object named `objectName` that has a receiver. False (and a
// warning) when there is no such object or method, as on the device.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& value = {});
// The same at the next frame's task phase: native answers never arrive
// inside the call that asked for them.
void SendMessageNextFrame(std::string objectName, std::string method, std::string value = {});

}  // namespace engine::android
