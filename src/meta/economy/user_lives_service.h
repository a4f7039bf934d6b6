#pragma once

#include <memory>

#include "app/api/lives_config.h"
#include "foundation/data_source.h"
#include "foundation/inventory/inventory.h"
#include "meta/api/i_user_infinite_lives_service.h"
#include "meta/api/i_user_lives_service.h"

namespace meta {

// Lives in the items "PlayerAvailableLives" and "PlayerLockedLives"; the
// configuration is read anew on each use.
class UserLivesService final : public IUserLivesService {
 public:
  UserLivesService(std::shared_ptr<Calmorren::Inventory::IInventory> inventory,
                   std::shared_ptr<IUserInfiniteLivesService> infiniteLives,
                   std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig);

  // The start lives, once per install; raises nothing.
  void Initialize() override;

  [[nodiscard]] int CurrentLives() const override;
  [[nodiscard]] int LockedLives() const override;
  void SetLives(int newAmount) override;
  void AddLives(int amount) override;
  void LockLife() override;
  void UnlockLives() override;
  void RemoveLockedLives() override;

 private:
  [[nodiscard]] int AvailableLives() const;

  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
  std::shared_ptr<IUserInfiniteLivesService> infiniteLives_;
  std::shared_ptr<Calmorren::Data::IDataSource<app::LivesConfig>> livesConfig_;
};

}  // namespace meta
