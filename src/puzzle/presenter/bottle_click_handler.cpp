/*
 * Turns the engine's pointer clicks into an event and lets a coroutine wait for the next one by
 * polling a flag.
 */
#include "puzzle/presenter/bottle_click_handler.h"

#include <memory>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"

namespace puzzle {

void BottleClickHandler::OnPointerClick(engine::PointerEventData&) { OnClicked.Raise(); }

void BottleClickHandler::SetActive(bool active) { gameObject().SetActive(active); }

engine::Task<> BottleClickHandler::WaitClick(engine::CancellationToken token) {
  auto clicked = std::make_shared<bool>(false);
  // The object may be destroyed during the wait, so the condition tests this reference and never
  // touches `this`.
  const engine::ObjectRef<BottleClickHandler> self(this);
  const engine::Subscription listening = OnClicked.Subscribe([clicked] { *clicked = true; });
  co_await engine::WaitUntil([clicked, self] { return *clicked || !self; }, token);
  // A bottle removed before it was tapped will never be tapped.
  if (!*clicked) throw engine::OperationCanceledException();
}

}  // namespace puzzle
