/*
 * Maps two keys to setting and resetting the pivot. When both go down in one frame, the reset runs
 * last and wins.
 */
#include "puzzle/view/pivot_handler_test.h"

#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/view/pivot_handler.h"

namespace puzzle {

void PivotHandlerTest::Update() {
  const engine::Input& input = engine::PlayerLoop::Current().Service<engine::Input>();
  // Looked up on each update, so the handler may be added later.
  auto* handler = GetComponent<PivotHandler>();
  if (handler == nullptr) return;
  if (input.GetKeyDown(engine::KeyCode::P) && pivotTransform) handler->SetPivot(*pivotTransform);
  if (input.GetKeyDown(engine::KeyCode::R)) handler->ResetPivot();
}

}  // namespace puzzle
