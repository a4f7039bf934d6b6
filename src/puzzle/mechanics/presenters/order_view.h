/*
 * Holds the references and timings an order view is built with, and offers its animations as tasks
 * that complete after a set time. A presenter calls Initialize once on a new view, then Place, and
 * awaits Done or AdHide before replacing it. The view owns a cancellation source that fires on
 * destruction and is linked into each animation's wait.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/async/task.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"
#include "engine/ui/text_label.h"
#include "puzzle/presenter/bottle_click_handler.h"

namespace puzzle {

// The view of one colour order in its slot. Each of its waits also ends
// when the view is destroyed.
class OrderView : public engine::ComponentBase<OrderView> {
 public:
  static constexpr const char* kDoneIdleState = "OrderView@DoneIdle";
  static constexpr int kDoneIdleLayer = 1;

  engine::ObjectRef<engine::Animator> animator;
  // The durations are in seconds and say how long the matching task waits after its trigger.
  float placeDuration = 0.4f;
  float doneDuration = 0.5f;
  float adHideDuration = 0.3f;
  engine::ObjectRef<engine::Transform> bottleOrigin;
  engine::ObjectRef<BottleClickHandler> clickHandler;
  engine::Color debugColor = engine::Color::White();
  engine::ObjectRef<engine::SpriteRenderer> debugColorSpriteRenderer;
  engine::ObjectRef<engine::TextLabel> debugColorLabel;

  OrderView();
  // Written out because a member-wise copy would also take the cancellation source, and destroying
  // one view must not end the waits of another.
  OrderView(const OrderView& other);

  // Settles in the done pose and hides until Place.
  void Initialize();
  engine::Task<> Place(engine::CancellationToken token);
  engine::Task<> Done(engine::CancellationToken token);
  engine::Task<> AdHide(engine::CancellationToken token);
  void SetDebugColor(engine::Color color, int colorIndex);

  [[nodiscard]] BottleClickHandler* ClickHandler() const { return clickHandler.get(); }
  // Where a delivered bottle flies to; without a separate origin it is the view's own position.
  [[nodiscard]] engine::Transform& BottleOrigin() const { return bottleOrigin ? *bottleOrigin : transform(); }

 protected:
  void OnDestroy() override { cancellationTokenSource_.Cancel(); }

 private:
  engine::Task<> Trigger(int trigger, float seconds, const char* endLog, engine::CancellationToken token);

  int placeTrigger_;
  int doneTrigger_;
  int adHideTrigger_;
  engine::CancellationTokenSource cancellationTokenSource_;
};

}  // namespace puzzle
