#pragma once

#include "engine/di/container_builder.h"

namespace meta {

// Registers the lives screen's presenter under
// meta::ILivesInventoryScreenPresenter, with its screen source and prefab.
//
// Needs these registered by the caller: app::GameCamera,
// app::UiSafeAreaService, device::IHapticService, meta::AudioService,
// meta::IUserCoinsService, meta::IUserLivesService,
// meta::IUserInfiniteLivesService, meta::UserLivesRestorer,
// IDataSource<app::LivesConfig> and meta::RewardedAdsButtonPresenter (as
// RegisterLobby does).
void RegisterLivesInventory(engine::di::ContainerBuilder& builder);

}  // namespace meta
