#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/player_loop.h"

namespace engine::android {

// A component that takes messages sent to its game object by name (the way
// native plug-ins answer). Derive a component from it as well.
class IMessageReceiver {
 public:
  virtual ~IMessageReceiver() = default;
  // False when the receiver has no method of that name.
  virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

// Messages from the Java side to game objects by name. They are queued and
// delivered on the main thread at the start of the next frame's Update
// phase, to every IMessageReceiver on the first active object of that
// name; an object that is missing or takes no such method is logged.
// A loop service.
class UnityMessages {
 public:
  explicit UnityMessages(PlayerLoop& loop);
  ~UnityMessages();
  UnityMessages(const UnityMessages&) = delete;
  UnityMessages& operator=(const UnityMessages&) = delete;

  // Queues on the current loop.
  static void Send(std::string object_name, std::string method, std::string text);

  void Post(std::string object_name, std::string method, std::string text);

 private:
  struct Message {
    std::string object_name;
    std::string method;
    std::string text;
  };
  void Deliver();

  PlayerLoop& loop_;
  PlayerLoop::HandlerId handler_;
  std::vector<Message> queue_;
};

}  // namespace engine::android
