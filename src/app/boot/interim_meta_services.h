#pragma once

#include <memory>
#include <string>

#include "meta/api/i_lives_inventory_screen_presenter.h"

// Services of the meta game and analytics that the application scope
// registers while those subsystems are still being built. Each is marked
// with what it waits for.
namespace app::interim {

// Waiting for the lobby's lives screen: it closes as soon as it is asked to
// open, so no visit can leave the player stuck.
class ClosingLivesInventoryScreen final : public meta::ILivesInventoryScreenPresenter {
 public:
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

}  // namespace app::interim
