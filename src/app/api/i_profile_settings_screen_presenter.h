#pragma once

#include "app/api/user_profile.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace app {

// The profile editor (a presenter of the meta game).
class IProfileSettingsScreenPresenter {
 public:
  virtual ~IProfileSettingsScreenPresenter() = default;
  // The edited profile.
  engine::Event<const UserProfile&> SaveClicked;
  engine::Event<> CloseClicked;
  // Creates the screen filled from `profile` and opens it.
  virtual engine::Task<> Initialize(const UserProfile& profile) = 0;
  virtual engine::Task<> Exit() = 0;
};

}  // namespace app
