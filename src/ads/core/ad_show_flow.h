#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/api/ad_show_result.h"
#include "ads/api/i_delayed_ad_wrapper.h"
#include "ads/core/ad_unit_selector.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/event.h"

namespace ads {

class AdManager;

// UTC now as the crash keys of a show carry it: "yyyy-MM-dd HH:mm:ss.fff".
std::string TimestampForCrashMetadata();

// Shows the best loaded unit of a format for a placement: refuses while an
// ad is on screen and, for interstitials, when the pacing rules say no;
// sends the call, cached, success, impression, revenue and close events in
// that order and writes the crash keys. A started show always finishes:
// when the unit closes, fails to display or cannot open at all, the
// was-shown events fire, IsShowingAd turns false and the task completes
// (true for interstitials, the reward flag for rewarded videos). With a
// placement's back-to-back frequency F (-1: never) an interstitial shows F
// single ads and then a pair, the second right after the first closes,
// both under one task and one was-shown event.
class AdShowFlow {
 public:
  explicit AdShowFlow(AdManager& adManager)
      : adManager_(adManager),
        interstitialSelector_(std::make_shared<AdUnitSelector>(adManager, AdFormat::Interstitial)),
        rewardedSelector_(std::make_shared<AdUnitSelector>(adManager, AdFormat::Rewarded)) {}
  AdShowFlow(const AdShowFlow&) = delete;
  AdShowFlow& operator=(const AdShowFlow&) = delete;

  // With `overrideAdUnit`, that unit is shown in place of the best
  // candidate, which the pacing rules still judge.
  AdShowResult Show(AdFormat format, const std::string& placement, std::shared_ptr<IAdUnit> overrideAdUnit = nullptr);
  // A show chosen now and started by the wrapper's Show later, as it stands
  // then and without the busy and pacing checks; none unless the best unit
  // is loaded and, for an interstitial, the pacing rules (asked either way)
  // allow it.
  std::shared_ptr<IDelayedAdWrapper> Prepare(AdFormat format, const std::string& placement);
  [[nodiscard]] bool IsShowingAd() const { return showing_ != nullptr; }
  // The best unit of the format is loaded.
  [[nodiscard]] bool HasCached(AdFormat format) const;

  // Ranks the candidates of the format's shows; the ranking of the format's
  // slots until replaced.
  [[nodiscard]] const std::shared_ptr<const IAdUnitSelector>& Selector(AdFormat format) const {
    return format == AdFormat::Interstitial ? interstitialSelector_ : rewardedSelector_;
  }
  void SetSelector(AdFormat format, std::shared_ptr<const IAdUnitSelector> selector) {
    (format == AdFormat::Interstitial ? interstitialSelector_ : rewardedSelector_) = std::move(selector);
  }

 private:
  struct ShowContext;

  // `first` is the first show of an interstitial pair, whose task and ads
  // the second shares.
  AdShowResult Start(AdFormat format, const std::string& placement, AdUnitSelector::AdUnitList units, AdPayload payload,
                     const std::shared_ptr<ShowContext>& first = nullptr);
  AdUnitSelector::AdUnitList Select(AdFormat format, const std::string& placement, AdPayload& payload);
  [[nodiscard]] int BackToBackFrequency(const std::string& placement) const;
  // After the first ad of a pair: shows the second, or ends as a single.
  void ShowSecondOfPair(const std::shared_ptr<ShowContext>& first);
  void Subscribe(const std::shared_ptr<ShowContext>& show, IAdUnit& unit);
  void Finish(const std::shared_ptr<ShowContext>& show, bool result);
  void LogEvent(const ShowContext& show, const char* eventName) const;

  AdManager& adManager_;
  std::shared_ptr<const IAdUnitSelector> interstitialSelector_;
  std::shared_ptr<const IAdUnitSelector> rewardedSelector_;
  std::shared_ptr<ShowContext> showing_;
  // Per placement: single interstitials still to show before a pair.
  std::map<std::string, int> impressionsBeforeBackToBack_;
  // The show events of the unit last shown, heard until it shows again.
  std::map<const IAdUnit*, std::vector<engine::Subscription>> unitSubscriptions_;
};

}  // namespace ads
