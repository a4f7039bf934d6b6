/*
 * Forwards the unit-based placement check to the ad-info one, and raises and lowers the scene's ad
 * blocker around a show. DefaultAdBlocker subscribes to the ad manager on construction, so its
 * owner only has to keep it alive. The blocker is looked up at each call rather than remembered,
 * so one that came or went with a scene is handled.
 */
#include "ads/core/ad_controllers.h"

#include "ads/core/ad_blocker.h"
#include "ads/providers/i_ad_unit.h"
#include "ads/stats/ad_analytics.h"
#include "engine/runtime/game_object.h"

namespace ads {

bool IInterstitialController::ShouldShowForPlacement(const std::string& placementId, const IAdUnit* adUnit) {
  return ShouldShowForPlacement(placementId, adUnit != nullptr ? &adUnit->AdInfo() : nullptr);
}

namespace {

AdBlocker* SceneAdBlocker() {
  const auto blockers = engine::GameObject::FindObjectsByType<AdBlocker>();
  return blockers.empty() ? nullptr : blockers.back();
}

}  // namespace

DefaultAdBlocker::DefaultAdBlocker(IAdManager& adManager, Calmorren::Analytics::IAnalytics& analytics)
    : analytics_(analytics),
      willBeShown_(adManager.AdWillBeShown().Subscribe([this](const AdWillBeShownEventArgs&) { Enable(); })),
      wasShown_(adManager.AdWasShown().Subscribe([this](const AdWasShownEventArgs&) { Disable(); })) {}

void DefaultAdBlocker::Enable() {
  // The blocker only guards the game: no failure of its own stops a show.
  try {
    AdBlocker* blocker = SceneAdBlocker();
    if (blocker == nullptr) return;
    // Subscribed before the button is switched on, so the first tap is already reported. Assigning
    // to the one member replaces the subscription of an earlier Enable.
    clicked_ =
        blocker->Clicked().Subscribe([this] { SendAdEvent(analytics_, AnalyticEvents::AdBlockerClick, AdPayload{}); });
    blocker->EnableAdBlocker();
  } catch (const std::exception&) {
  }
}

void DefaultAdBlocker::Disable() {
  try {
    if (AdBlocker* blocker = SceneAdBlocker()) blocker->DisableAdBlocker();
  } catch (const std::exception&) {
  }
}

}  // namespace ads
