#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/api/ads_config.h"
#include "ads/calmorren/video_downloader.h"
#include "ads/calmorren/video_player.h"
#include "ads/providers/ad_provider.h"
#include "engine/runtime/event.h"

namespace ads {

// The maker's own video ads ("house ads"), provider "calmorren": the
// creatives of the configuration's "calmorren_ads" record, downloaded ahead
// and played full-screen from local files, picked by weight or in turn
// among those downloaded. A house ad earns nothing (revenue 0). Its one
// interstitial unit and one rewarded unit share the id
// "calmorren_interstitial" while creatives are configured, the empty id
// otherwise. Interstitials count against the per-session limit. A close by
// the user always earns a rewarded video's reward. Main thread only.
class CalmorrenAdProvider final : public AdProvider {
 public:
  static constexpr const char* kName = "calmorren";
  static constexpr const char* kAdUnitId = "calmorren_interstitial";
  static constexpr double InterstitialRevenue = 0;
  static constexpr double RewardedRevenue = 0;
  enum class AdType { Interstitial = 0, RewardedVideo = 1 };

  // A uniform draw in [0, total], both ends included.
  using Draw = std::function<float(float total)>;

  // Null `draw`: the engine's shared random source.
  explicit CalmorrenAdProvider(Draw draw = nullptr);
  ~CalmorrenAdProvider() override;

  [[nodiscard]] std::string Name() const override { return kName; }
  engine::Task<> Init(IAdsFacade& adManager) override;
  void RequestInterstitial(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowInterstitial(const std::string& adUnitId, std::function<void()> callback) override;
  void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor, const IAdUnitSettings& settings) override;
  void ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> callback) override;

  // The house-ad record in force, or null.
  [[nodiscard]] const CalmorrenAdsConfig* Config() const;
  [[nodiscard]] bool IsConfigured() const;
  [[nodiscard]] std::string InterstitialAdUnitId() const { return IsConfigured() ? kAdUnitId : ""; }
  [[nodiscard]] std::string RewardedVideoAdUnitId() const { return IsConfigured() ? kAdUnitId : ""; }

  // A downloaded creative, by weight or in turn; none when none is there.
  std::optional<CalmorrenCreative> SelectCreativeByProbability();

  // Made by Init.
  [[nodiscard]] VideoDownloader* Downloader() const { return videoDownloader_.get(); }
  [[nodiscard]] VideoPlayer* Player() const { return videoPlayer_.get(); }

 private:
  // The pending show of one format.
  struct Pending {
    std::optional<CalmorrenCreative> selected;
    std::string adUnit;
  };

  // What tells the formats' shows apart.
  struct ShowKind {
    AdFormat format;
    const char* invalidatedLog;
    const char* usingSuffix;
    const char* errorText;
  };
  struct VideoHandlers {
    std::function<void()> clicked;
    std::function<void(bool)> closed;
    std::function<void(const std::string&)> errored;
  };

  [[nodiscard]] bool IsDownloaded(const std::optional<CalmorrenCreative>& creative) const;
  // Plays the pending creative, running `keepCallback` just before; the
  // error text when it could not.
  std::optional<std::string> StartShow(Pending& pending, const ShowKind& kind, const std::string& adUnitId,
                                       const std::function<void()>& keepCallback, VideoHandlers handlers);
  [[nodiscard]] AdInfo Info(const std::string& adUnitId) const;
  void Fail(AdFormat format, const std::string& adUnitId, const std::string& message);
  // Selects again when an update dropped the selection; the local file of
  // the creative, or nullopt.
  std::optional<std::string> PrepareShow(Pending& pending, const char* invalidatedLog);
  void OnInterstitialVideoClick();
  void OnInterstitialClosed(bool userWatchedEntireAd);
  void OnInterstitialErrored(const std::string& message);
  void OnRewardedVideoClick();
  void OnRewardedClosed(bool userWatchedEntireAd);
  void OnRewardedErrored(const std::string& message);
  void OnRemoteConfigUpdated();
  void InvalidateExpiredCreatives();
  void OnSessionStart();

  Draw draw_;
  int interstitialImpressionsThisSession_ = 0;
  int selectCreativeCounter_ = 0;
  std::string currentCreativeId_ = "null";
  std::unique_ptr<VideoDownloader> videoDownloader_;
  std::unique_ptr<VideoPlayer> videoPlayer_;
  Pending interstitial_;
  std::function<void()> interstitialCallback_;
  Pending rewarded_;
  std::function<void(bool)> rewardedCallback_;
  bool hasEarnedReward_ = false;
  // The file on screen, kept from deletion until its show ends.
  VideoDownloader::FileInUse playing_;
  engine::Subscription configUpdated_;
  engine::Subscription sessionStarted_;
};

}  // namespace ads
