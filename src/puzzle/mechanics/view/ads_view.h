#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"

namespace puzzle {

// The cover of an ad-locked bottle; inactive until initialised. The
// unlocking timeline removes it.
class AdsView : public engine::ComponentBase<AdsView> {
 public:
  engine::ObjectRef<engine::GameObject> button;

  void Initialize() { gameObject().SetActive(true); }
};

}  // namespace puzzle
