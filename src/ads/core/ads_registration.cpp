/*
 * Hands the shared ad manager to the container as an instance.
 */
#include "ads/core/ads_registration.h"

namespace ads {

void RegisterAds(engine::di::ContainerBuilder& builder, std::shared_ptr<IAdManager> adManager) {
  builder.RegisterInstance(std::move(adManager));
}

}  // namespace ads
