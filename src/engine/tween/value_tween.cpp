/*
 * Gives a new tweener the manager's default ease, registers it with the current loop and returns
 * its handle.
 */
#include "engine/tween/value_tween.h"

#include "engine/tween/tween_manager.h"

namespace engine::tween::detail {

Tween Start(std::shared_ptr<TweenerCore> core) {
  TweenManager& manager = PlayerLoop::Current().Service<TweenManager>();
  core->ease = manager.default_ease();
  manager.Add(core);
  return Tween(std::move(core));
}

}  // namespace engine::tween::detail
