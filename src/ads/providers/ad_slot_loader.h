#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/api/ad_info.h"
#include "ads/api/ad_stats.h"
#include "ads/api/safe_event.h"
#include "ads/providers/ad_slot_layout.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace ads {

class IAdsFacade;

// Tells a slot loader to skip loading under memory pressure.
class IRequestThrottler {
 public:
  virtual ~IRequestThrottler() = default;
  [[nodiscard]] virtual bool ShouldThrottle() const = 0;
};

// Keeps one server-configured slot loaded, one unit at a time.
class IAdSlotLoader {
 public:
  virtual ~IAdSlotLoader() = default;
  [[nodiscard]] virtual const std::string& Name() const = 0;
  // Raised with the winning ad whenever a unit of the slot has loaded;
  // child slots hang on it.
  virtual SafeEvent<const AdInfo&>& OnLoaded() = 0;
  // One step of the waterfall.
  virtual void Load() = 0;
  [[nodiscard]] virtual int RetryCount() const = 0;
  virtual void ResetRequestLimit() = 0;
  [[nodiscard]] virtual IAdSlotLayout& AdSlotLayout() const = 0;
  [[nodiscard]] virtual std::shared_ptr<IRequestThrottler> RequestThrottler() const = 0;
  virtual void SetRequestThrottler(std::shared_ptr<IRequestThrottler> throttler) = 0;
};

// The waterfall of one slot. Load asks the next configured unit that has
// not failed RequestCountLimit times since the last reset; a failure moves
// on to the next unit at once, a success starts the next pass at the top.
// When a pass asked nobody it waits the remote retry delay in real time
// (one retry pending at most) and loads again; when every configured unit
// is at its limit it rests until ResetRequestLimit and an outside Load.
// Units that are not configured are passed over. Main thread only; a retry
// still waiting when the loader goes does nothing.
class AdSlotLoader final : public IAdSlotLoader {
 public:
  AdSlotLoader(IAdsFacade& adManager, std::string name, std::string type, std::shared_ptr<IAdSlotLayout> adSlotLayout);
  AdSlotLoader(const AdSlotLoader&) = delete;
  AdSlotLoader& operator=(const AdSlotLoader&) = delete;
  ~AdSlotLoader() override { *alive_ = false; }

  [[nodiscard]] const std::string& Name() const override { return name_; }
  SafeEvent<const AdInfo&>& OnLoaded() override { return onLoaded_; }
  void Load() override;
  [[nodiscard]] int RetryCount() const override { return retryCount_; }
  void ResetRequestLimit() override;
  [[nodiscard]] IAdSlotLayout& AdSlotLayout() const override { return *adSlotLayout_; }
  [[nodiscard]] std::shared_ptr<IRequestThrottler> RequestThrottler() const override { return requestThrottler_; }
  void SetRequestThrottler(std::shared_ptr<IRequestThrottler> throttler) override {
    requestThrottler_ = std::move(throttler);
  }

  [[nodiscard]] bool IsLoading() const;
  [[nodiscard]] bool IsLoaded() const;
  // The id every unit of the slot reports as "request_slot_id".
  [[nodiscard]] const std::string& RequestSlotId() const { return requestSlotId_->Get(); }

 private:
  void ReloadAdUnits();
  void OnAdUnitLoaded(IAdUnit& unit, const AdInfo& adInfo);
  void OnAdUnitFailedToLoad(IAdUnit& unit);
  [[nodiscard]] bool HitRequestLimit(const IAdUnit& unit) const;
  [[nodiscard]] int FailCount(const IAdUnit& unit) const;
  void RetryRequest();
  static engine::Task<> RetryAfter(AdSlotLoader* loader, std::shared_ptr<bool> alive, float seconds,
                                   engine::CancellationToken token);

  IAdsFacade& adManager_;
  std::string name_;
  std::string type_;
  std::shared_ptr<IAdSlotLayout> adSlotLayout_;
  SafeEvent<const AdInfo&> onLoaded_;
  IAdSlotLayout::AdUnitList adUnits_;
  std::map<std::string, int> failCounts_;
  std::shared_ptr<AdStats::RequestSlotId> requestSlotId_ = std::make_shared<AdStats::RequestSlotId>();
  std::shared_ptr<IRequestThrottler> requestThrottler_;
  int index_ = -1;
  int retryCount_ = 0;
  bool retryRequestPending_ = false;
  // The units this loader listens to, each once.
  std::map<const IAdUnit*, std::vector<engine::Subscription>> unitSubscriptions_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ads
