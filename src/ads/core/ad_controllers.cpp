#include "ads/core/ad_controllers.h"

#include "ads/providers/i_ad_unit.h"

namespace ads {

bool IInterstitialController::ShouldShowForPlacement(const std::string& placementId, const IAdUnit* adUnit) {
  return ShouldShowForPlacement(placementId, adUnit != nullptr ? &adUnit->AdInfo() : nullptr);
}

}  // namespace ads
