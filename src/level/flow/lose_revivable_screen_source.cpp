/*
 * Gets the handle's singleton instance and returns the view component found on it.
 */
#include "level/flow/lose_revivable_screen_source.h"

#include <stdexcept>

namespace level::gameplay {

engine::Task<ILoseRevivableGameplayScreen*> LoseRevivableScreenSource::GetInstanceAsync() {
  engine::GameObject* instance = co_await handle_->GetInstanceAsync(flow::AssetScope::Singleton);
  if (auto* screen = instance->GetComponent<ILoseRevivableGameplayScreen>()) co_return screen;
  // Copied before DestroyInstance, since the message still needs the name when the object is gone.
  const std::string name = instance->name();
  handle_->DestroyInstance();
  throw std::runtime_error("The lose-revivable screen " + name + " has no lose-revivable view");
}

}  // namespace level::gameplay
