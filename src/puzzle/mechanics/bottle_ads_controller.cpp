/*
 * Holds a blocker on each ad-locked bottle found at Start until its model reports the unlock. A
 * try-unlock event leads to ShowAds, which awaits the video and then calls Unlock on the model;
 * the model's OnUnlocked event lifts the blocker and removes the model from the dictionary.
 */
#include "puzzle/mechanics/bottle_ads_controller.h"

#include "ads/api/placements.h"
#include "engine/runtime/log.h"
#include "puzzle/mechanics/mechanic_blockers.h"

namespace puzzle {
namespace {

constexpr const char* kTokenLabel = "BottleAdsModel";

}  // namespace

BottleAdsController::BottleAdsController(std::shared_ptr<BottleAdsModelDictionary> bottleAdsModelDictionary,
                                         std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                         std::shared_ptr<ads::IAdManager> adManager,
                                         std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics,
                                         std::shared_ptr<device::INotificationTip> notificationTip)
    : bottleAdsModelDictionary_(std::move(bottleAdsModelDictionary)),
      bottleModelDictionary_(std::move(bottleModelDictionary)),
      video_{std::move(adManager), std::move(metaDataAnalytics), std::move(notificationTip)} {}

void BottleAdsController::Start() {
  using Handler = std::function<void(BottleAdsModel&)>;
  for (const auto& [index, model] : *bottleAdsModelDictionary_) {
    // The token is built from the model's address and a label, so OnUnlocked can rebuild the same
    // one from the model it receives.
    if (const auto bottle = bottleModelDictionary_->TryGetValue(model->BottleIndex()))
      BlockBottle(*bottle, OwnerToken(model.get(), kTokenLabel));
    followed_.insert_or_assign(
        model.get(),
        Followed{model,
                 engine::Subscription(model->OnTryUnlock, Handler([this](BottleAdsModel& m) { OnTryUnlock(m); })),
                 engine::Subscription(model->OnUnlocked, Handler([this](BottleAdsModel& m) { OnUnlocked(m); }))});
  }
}

void BottleAdsController::Dispose() { followed_.clear(); }

void BottleAdsController::OnTryUnlock(BottleAdsModel& model) {
  // The flag is shared by all models: while one video is in progress, a try on any bottle is
  // dropped, not queued.
  if (isWaitAds_) return;
  const auto it = followed_.find(&model);
  if (it == followed_.end()) return;
  // Passes the owning pointer, so the model outlives the video even if Dispose clears the map
  // meanwhile.
  ShowAds(it->second.model).Forget();
}

engine::Task<> BottleAdsController::ShowAds(std::shared_ptr<BottleAdsModel> model) {
  // The level may end while the video plays; the flag lives as long as we do.
  const auto self = shared_from_this();
  // Declared after self, so it is destroyed first, while the controller that owns the flag still
  // exists.
  const ScopedFlag waiting(isWaitAds_);
  engine::Log::Info("Show ads");
  const bool granted = co_await WatchRewardedVideo(video_, ads::Placements::RewardedExtraFlasks);
  if (!granted) co_return;
  engine::Log::Info("Done ads");
  model->Unlock();
}

void BottleAdsController::OnUnlocked(BottleAdsModel& model) {
  if (const auto bottle = bottleModelDictionary_->TryGetValue(model.BottleIndex()))
    UnblockBottle(*bottle, OwnerToken(&model, kTokenLabel));
  bottleAdsModelDictionary_->RemoveWithNotification(model.BottleIndex());
}

}  // namespace puzzle
