#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "puzzle/mechanics/rewarded_video.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// Ad-locked bottles: blocked from level start; a tap asks for a rewarded
// video, one at a time for the whole level, and a granted video (or the
// extra flask, through the model) unlocks the bottle.
class BottleAdsController final : public engine::di::IStartable,
                                  public engine::IDisposable,
                                  public std::enable_shared_from_this<BottleAdsController> {
 public:
  BottleAdsController(std::shared_ptr<BottleAdsModelDictionary> bottleAdsModelDictionary,
                      std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                      std::shared_ptr<ads::IAdManager> adManager,
                      std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics,
                      std::shared_ptr<device::INotificationTip> notificationTip);

  void Start() override;
  void Dispose() override;

  void OnTryUnlock(BottleAdsModel& model);
  void OnUnlocked(BottleAdsModel& model);
  engine::Task<> ShowAds(std::shared_ptr<BottleAdsModel> model);

  // A rewarded video for some ad-locked bottle is in progress.
  [[nodiscard]] bool IsWaitAds() const { return isWaitAds_; }

 private:
  struct Followed {
    std::shared_ptr<BottleAdsModel> model;
    engine::Subscription tryUnlock;
    engine::Subscription unlocked;
  };

  std::shared_ptr<BottleAdsModelDictionary> bottleAdsModelDictionary_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  RewardedVideoServices video_;
  bool isWaitAds_ = false;
  std::map<const BottleAdsModel*, Followed> followed_;
};

}  // namespace puzzle
