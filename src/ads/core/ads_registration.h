#pragma once

#include <memory>

#include "ads/api/i_ad_manager.h"
#include "engine/di/container_builder.h"

namespace ads {

// Registers the ads SDK in the application scope.
//
// Needs: the run's one ad manager, the one the SDK host's AdsComposer built
// (it outlives the scope built).
//
// Registers: that manager as ads::IAdManager, which the game's ad buttons,
// states and power-ups resolve.
void RegisterAds(engine::di::ContainerBuilder& builder, std::shared_ptr<IAdManager> adManager);

}  // namespace ads
