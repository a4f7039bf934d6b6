#include "engine/android/unity_messages.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/world.h"

namespace engine::android {
namespace {

// Before component updates, so an answer is seen by this frame's updates.
constexpr int kDeliveryOrder = -1000;

GameObject* FindActive(World& world, std::string_view name) {
  for (GameObject* object : world.objects())
    if (object->IsAlive() && object->activeInHierarchy() && object->name() == name) return object;
  return nullptr;
}

}  // namespace

UnityMessages::UnityMessages(PlayerLoop& loop)
    : loop_(loop),
      handler_(loop.Add(
          LoopPhase::Update, [this] { Deliver(); }, kDeliveryOrder)) {}

UnityMessages::~UnityMessages() { loop_.Remove(handler_); }

void UnityMessages::Send(std::string object_name, std::string method, std::string text) {
  PlayerLoop::Current().Service<UnityMessages>().Post(std::move(object_name), std::move(method), std::move(text));
}

void UnityMessages::Post(std::string object_name, std::string method, std::string text) {
  queue_.push_back(Message{std::move(object_name), std::move(method), std::move(text)});
}

void UnityMessages::Deliver() {
  // Messages posted while these are delivered wait for the next frame.
  std::vector<Message> due;
  due.swap(queue_);
  World& world = loop_.Service<World>();
  for (const Message& message : due) {
    GameObject* target = FindActive(world, message.object_name);
    if (target == nullptr) {
      Log::Warning("SendMessage: object " + message.object_name + " not found!");
      continue;
    }
    bool received = false;
    for (Component* component : target->GetAllComponents()) {
      if (auto* receiver = dynamic_cast<IMessageReceiver*>(component)) {
        try {
          received = receiver->ReceiveMessage(message.method, message.text) || received;
        } catch (const std::exception& error) {
          received = true;
          Log::Exception(error);
        }
      }
    }
    if (!received) Log::Warning("SendMessage " + message.method + " has no receiver on " + message.object_name + "!");
  }
}

}  // namespace engine::android
