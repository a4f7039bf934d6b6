#pragma once

#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"

namespace Calmorren::AppLifecycle {

using ApplicationPauseEventHandler = engine::Event<bool>;
using ApplicationFocusEventHandler = engine::Event<bool>;
using UpdateEventHandler = engine::Event<float>;
// An engine wait ("end of frame", "two seconds"): a function starting it.
using YieldInstruction = std::function<engine::Task<>()>;

// The engine's pause, focus and per-frame callbacks as events.
class ILifecycleEvents {
 public:
  virtual ~ILifecycleEvents() = default;
  virtual ApplicationPauseEventHandler& ApplicationPauseEvent() = 0;
  virtual ApplicationFocusEventHandler& ApplicationFocusEvent() = 0;
  // Raised every frame with the scaled frame time in seconds.
  virtual UpdateEventHandler& UpdateEvent() = 0;
  // Completes once the wait has passed once.
  virtual engine::Task<> AsyncYieldInstruction(YieldInstruction yieldInstruction) = 0;
};

class LifecycleEvents final : public engine::Component, public ILifecycleEvents {
 public:
  ApplicationPauseEventHandler& ApplicationPauseEvent() override { return applicationPauseEvent_; }
  ApplicationFocusEventHandler& ApplicationFocusEvent() override { return applicationFocusEvent_; }
  UpdateEventHandler& UpdateEvent() override { return updateEvent_; }
  engine::Task<> AsyncYieldInstruction(YieldInstruction yieldInstruction) override;

  // A copy starts with no subscribers.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<LifecycleEvents>();
  }

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override { applicationPauseEvent_.Raise(paused); }
  void OnApplicationFocus(bool focused) override { applicationFocusEvent_.Raise(focused); }

 private:
  ApplicationPauseEventHandler applicationPauseEvent_;
  ApplicationFocusEventHandler applicationFocusEvent_;
  UpdateEventHandler updateEvent_;
};

struct LifecycleEventsFactory {
  // A new object kept across scene loads, carrying a new T.
  template <class T>
  static ILifecycleEvents& CreateAsComponentOnNewGameObject() {
    engine::GameObject* object = engine::GameObject::Create("LifecycleEvents");
    engine::GameObject::DontDestroyOnLoad(object);
    return object->AddComponent<T>();
  }
};

}  // namespace Calmorren::AppLifecycle
