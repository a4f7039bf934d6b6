#pragma once

#include <memory>

#include "engine/runtime/game_object.h"
#include "flow/asset_source.h"
#include "level/flow/lose_revivable_gameplay_screen_presenter.h"

namespace level::gameplay {

// The lose-revivable screen through its handle: the handle's one kept
// instance, whose view is the screen. A prefab without that view fails the
// request, and its instance is destroyed.
class LoseRevivableScreenSource final : public ILoseRevivableScreenSource {
 public:
  explicit LoseRevivableScreenSource(std::shared_ptr<flow::AssetSource<engine::GameObject>> handle)
      : handle_(std::move(handle)) {}

  engine::Task<ILoseRevivableGameplayScreen*> GetInstanceAsync() override;
  [[nodiscard]] bool HasInstance() const override { return handle_->Instance() != nullptr; }
  void DestroyInstance() override { handle_->DestroyInstance(); }

 private:
  std::shared_ptr<flow::AssetSource<engine::GameObject>> handle_;
};

}  // namespace level::gameplay
