#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace engine {
class GameObject;
}

namespace level {

// One power-up button of the bottom bar with four badges: the stock
// count, "free", a lock and the coin price. Each badge call hides all four
// and then shows its own.
class PowerUpButtonView {
 public:
  virtual ~PowerUpButtonView() = default;

  virtual void SetLock() = 0;
  virtual void SetFree() = 0;
  virtual void SetAmount(int currentAmount) = 0;
  virtual void SetMoneyCost(int amount) = 0;
  // Waits until the button component is initialised, then sets its
  // interactivity.
  virtual engine::Task<> SetInteractive(bool isEnabled) = 0;
  // The button's scene object; null when it has none.
  [[nodiscard]] virtual engine::GameObject* ButtonGameObject() const = 0;

  // Tapped while interactive.
  engine::Event<> Clicked;
  // Tapped while not interactive.
  engine::Event<> DisableClicked;
};

}  // namespace level
