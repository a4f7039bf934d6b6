#pragma once

#include <map>
#include <memory>

#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/audio_service.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/mechanics/view/ads_view.h"
#include "puzzle/model/bottle_ads_model.h"
#include "puzzle/model/bottle_model.h"
#include "puzzle/presenter/bottle_click_handler.h"
#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

class BottleAdsAnimation;

// Shows an ad-locked bottle: its cover, taps that ask for the video, and
// the unlock animation on the bottle's own queue, during which the bottle
// stays blocked by this presenter.
class BottleAdsPresenter final : public engine::IDisposable, public std::enable_shared_from_this<BottleAdsPresenter> {
 public:
  BottleAdsPresenter(std::shared_ptr<TasksGroupService> tasksGroupService,
                     std::shared_ptr<meta::AudioService> audioService);
  ~BottleAdsPresenter();
  BottleAdsPresenter(const BottleAdsPresenter&) = delete;
  BottleAdsPresenter& operator=(const BottleAdsPresenter&) = delete;

  engine::Task<> Initialize(std::shared_ptr<BottleAdsModel> inModel, std::shared_ptr<BottleModel> inBottleModel,
                            std::shared_ptr<BottlePresenter> bottlePresenter, engine::CancellationToken token);
  void OnClicked();
  void OnUnlocked(BottleAdsModel& model);
  void BlockPush();
  void UnblockPush();
  // Ends an unlock animation still playing when the level goes.
  void Dispose() override { lifetime_.Cancel(); }

 private:
  [[nodiscard]] BlockerToken Token() const;

  std::shared_ptr<TasksGroupService> tasksGroupService_;
  std::shared_ptr<meta::AudioService> audioService_;
  std::shared_ptr<BottleAdsModel> model_;
  std::shared_ptr<BottleModel> bottleModel_;
  engine::ObjectRef<AdsView> adsView_;
  engine::ObjectRef<BottleAdsAnimation> adsAnimation_;
  engine::ObjectRef<BottleClickHandler> clickHandler_;
  engine::Subscription clickSubscription_;
  // After the model they listen to, so they go first.
  engine::Subscription unlocked_;
  engine::Subscription tryUnlock_;
  engine::CancellationTokenSource lifetime_;
};

// The ad-locked bottles' presenters by bottle index.
class BottleAdsPresenterDictionary : public std::map<std::int32_t, std::shared_ptr<BottleAdsPresenter>> {};

}  // namespace puzzle
