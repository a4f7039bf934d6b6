#pragma once

#include "meta/api/i_user_lives_service.h"

namespace test_support {

// A lives count set by the test; nothing changes it.
class FixedUserLives final : public meta::IUserLivesService {
 public:
  void Initialize() override {}
  [[nodiscard]] int CurrentLives() const override { return lives; }
  [[nodiscard]] int LockedLives() const override { return 0; }
  void SetLives(int) override {}
  void AddLives(int) override {}
  void LockLife() override {}
  void UnlockLives() override {}
  void RemoveLockedLives() override {}
  int lives = 4;
};

}  // namespace test_support
