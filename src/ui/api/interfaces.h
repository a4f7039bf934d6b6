/*
 * Declares small abstract interfaces through which code can initialise, tick, click, toggle or
 * block a component without knowing its class. They hold no state of their own.
 */
#pragma once

#include "engine/runtime/event.h"

// What the toolkit's components offer, whatever their kind.
namespace CalMorren::Sembrolith::UI {

class IInitialisable {
 public:
  // Virtual, so that deleting a component through this interface runs its own destructor.
  virtual ~IInitialisable() = default;
  [[nodiscard]] virtual int InitializeOrder() const = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick(float deltaTime) = 0;
};

class IInteractive {
 public:
  virtual ~IInteractive() = default;
  [[nodiscard]] virtual engine::Event<IInteractive&, bool>& SetInteractiveStart() = 0;
  [[nodiscard]] virtual engine::Event<IInteractive&, bool>& SetInteractiveComplete() = 0;
  [[nodiscard]] virtual bool IsInteractive() const = 0;
  virtual void SetInteractive(bool interactive, bool instant) = 0;
};

class IClickable {
 public:
  virtual ~IClickable() = default;
  // Handlers get the interface itself, so one handler can serve several components.
  [[nodiscard]] virtual engine::Event<IClickable&>& Clicked() = 0;
  virtual void Click() = 0;
};

class IToggleable {
 public:
  virtual ~IToggleable() = default;
  [[nodiscard]] virtual engine::Event<IToggleable&, bool>& Toggled() = 0;
  [[nodiscard]] virtual bool IsOn() const = 0;
  // There are no default arguments: a call through this interface has to give all four flags.
  virtual void SetToggle(bool value, bool instant, bool interrupt, bool fireEvents) = 0;
};

}  // namespace CalMorren::Sembrolith::UI
