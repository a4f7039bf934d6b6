/*
 * Serves interstitials and rewarded videos from downloaded house-ad files, with one ad unit per
 * format. A request picks a creative and raises Loaded or FailedToLoad; a show plays its file, and
 * the player's click, close and error handlers become ad events and the caller's callback. The
 * formats share the selection routine, its turn counter and currentCreativeId_, but each keeps its
 * own Pending record and callback. Init has to run before a show can succeed, since it makes the
 * downloader and the player.
 */
#include "ads/calmorren/calmorren_ad_provider.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "ads/calmorren/house_ads_config.h"
#include "ads/host/i_proxy.h"
#include "ads/providers/ad_slot_layout.h"
#include "ads/providers/ad_unit.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/ads_facade.h"
#include "ads/providers/cpm_floor_provider.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

void Report(const std::exception& error) { engine::Log::Exception(error); }

// The id comes as a function, so calling it gives the id under the configuration of that moment.
// Init passes functions that capture the provider, so the unit must not call them after the
// provider is gone.
template <class Unit>
std::shared_ptr<IAdUnit> MakeUnit(AdProvider& provider, IAdsFacade& adManager, std::function<std::string()> id) {
  auto unit = std::make_shared<Unit>(provider, adManager, "default", std::make_shared<AdUnitSettings>(std::move(id)));
  // The floor source is handed to the unit and points back at it, so it gets a plain pointer and
  // takes no share in the unit's ownership.
  unit->SetCpmFloorProvider(std::make_shared<SimpleCpmFloorProvider>([] { return -1.0f; }, unit.get()));
  return unit;
}

}  // namespace

// An empty draw is replaced here, so draw_ can be called without a test.
CalmorrenAdProvider::CalmorrenAdProvider(Draw draw)
    : draw_(draw ? std::move(draw) : Draw([](float total) { return engine::Random::Range(0.0f, total); })) {}

CalmorrenAdProvider::~CalmorrenAdProvider() = default;

engine::Task<> CalmorrenAdProvider::Init(IAdsFacade& adManager) {
  co_await AdProvider::Init(adManager);
  IProxy& proxy = adManager.Proxy();
  // OnRemoteConfigUpdated uses videoDownloader_ without a null test, so no co_await may come
  // between this subscription and the line that makes the downloader.
  configUpdated_ = proxy.RemoteConfig().Updated().Subscribe([this] { OnRemoteConfigUpdated(); });
  sessionStarted_ = proxy.SessionStarted().Subscribe([this] { OnSessionStart(); });
  videoDownloader_ = std::make_unique<VideoDownloader>(adManager, proxy);
  videoPlayer_ = std::make_unique<VideoPlayer>(adManager);
  Interstitials = {MakeUnit<InterstitialAdUnit>(*this, adManager, [this] { return InterstitialAdUnitId(); })};
  RewardedVideos = {MakeUnit<RewardedVideoAdUnit>(*this, adManager, [this] { return RewardedVideoAdUnitId(); })};
  InterstitialAdSlot = std::make_shared<ProxyAdSlotLayout>(Interstitials);
  RewardedVideoAdSlot = std::make_shared<ProxyAdSlotLayout>(RewardedVideos);
  Log::Info("[KVRSDK][Ads][Calmorren] Initialized CalmorrenAdProvider");
  SetInitialized(true);
  videoDownloader_->StartPreDownloadingVideos();
}

const CalmorrenAdsConfig* CalmorrenAdProvider::Config() const { return HouseAdsConfig(AdsConfig()); }

// True means the record, its Interstitials and its Creatives are present and the list is not
// empty, so code behind this test dereferences them directly.
bool CalmorrenAdProvider::IsConfigured() const { return HasCreatives(Config()); }

// False also before Init has made the downloader, for an empty selection and for a creative whose
// URL is absent or empty.
bool CalmorrenAdProvider::IsDownloaded(const std::optional<CalmorrenCreative>& creative) const {
  if (!creative || !videoDownloader_) return false;
  const std::string url = creative->VideoUrl.value_or("");
  const auto& downloaded = videoDownloader_->DownloadedVideos;
  return !url.empty() && std::find(downloaded.begin(), downloaded.end(), url) != downloaded.end();
}

// Filters before picking, so weights and turns apply only to creatives that are downloaded now.
// The result is a copy and does not depend on the configuration staying in place.
std::optional<CalmorrenCreative> CalmorrenAdProvider::SelectCreativeByProbability() {
  if (!IsConfigured()) return std::nullopt;
  const CalmorrenInterstitialsConfig& config = *Config()->Interstitials;
  std::vector<CalmorrenCreative> available;
  for (const auto& creative : *config.Creatives)
    if (IsDownloaded(creative)) available.push_back(creative);
  if (available.empty()) return std::nullopt;
  std::size_t index = 0;
  if (config.EnableProbability) {
    float total = 0;
    for (const auto& creative : available) total += creative.Probability;
    const float r = draw_(total);
    Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Selected calmorren ad by probability {} from (0, {}) range", r,
                          total));
    // Rounding can leave the running sum short of the draw: the last one.
    index = available.size() - 1;
    // Stops at the first creative whose running sum reaches the draw. With weights 1 and 3 the
    // total is 4: a draw of 2.5 passes the sum 1 and stops at 4, the second creative, while a draw
    // of exactly 1 stops at the first.
    float sum = 0;
    for (std::size_t i = 0; i < available.size(); ++i) {
      sum += available[i].Probability;
      if (sum >= r) {
        index = i;
        break;
      }
    }
  } else {
    Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Selected calmorren ad by index {}", selectCreativeCounter_));
    index = static_cast<std::size_t>(selectCreativeCounter_++);
  }
  // A weighted index is already in range; this wraps the turn counter, which both formats advance.
  // Counter 4 gives index 1 with three creatives available and index 0 with four, so a finished
  // download can shift the turn.
  index %= available.size();
  for (std::size_t i = 0; i < available.size(); ++i)
    Log::Verbose(fmt::format("[KVRSDK][Ads][Calmorren]  {} {} {} {}", i == index ? ">" : " ",
                             available[i].Id.value_or("null"), available[i].VideoUrl.value_or(""),
                             available[i].Probability));
  return available[index];
}

// Names the creative last used for a show, "null" before the first, so RequestInterstitial has to
// put the newly selected id in its place.
AdInfo CalmorrenAdProvider::Info(const std::string& adUnitId) const {
  return AdInfo{adUnitId, std::nullopt, kName, currentCreativeId_, InterstitialRevenue};
}

void CalmorrenAdProvider::Fail(AdFormat format, const std::string& adUnitId, const std::string& message) {
  Callbacks(format).FailedToLoad.Raise(ErrorInfo{adUnitId, std::nullopt, message});
}

void CalmorrenAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                              const IAdUnitSettings& /*settings*/) {
  Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Request interstitial \"{}\" cpm: {}", adUnitId, cpmFloor));
  // A limit below 1 means no limit. With a limit of 2, requests pass at counts 0 and 1 and fail
  // from 2 on. The count is tested here and not in ShowInterstitial, which only raises it.
  const int limit = IsConfigured() ? Config()->Interstitials->PerSessionImpressionLimit : 0;
  if (limit >= 1 && interstitialImpressionsThisSession_ >= limit) {
    Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Session impression limit reached: {} >= {}",
                          interstitialImpressionsThisSession_, limit));
    Fail(AdFormat::Interstitial, adUnitId, "Session impression limit reached");
    return;
  }
  interstitial_.selected = SelectCreativeByProbability();
  if (!IsDownloaded(interstitial_.selected)) {
    Fail(AdFormat::Interstitial, adUnitId, "No suitable creative available");
    return;
  }
  AdInfo info = Info(adUnitId);
  info.CreativeId = interstitial_.selected->Id.value_or("null");
  Callbacks(AdFormat::Interstitial).Loaded.Raise(info);
}

void CalmorrenAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                                               const IAdUnitSettings& /*settings*/) {
  Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Request rewarded video \"{}\" cpm: {}", adUnitId, cpmFloor));
  rewarded_.selected = SelectCreativeByProbability();
  if (!IsDownloaded(rewarded_.selected)) {
    Fail(AdFormat::Rewarded, adUnitId, "No suitable creative available");
    return;
  }
  // The creative last shown, as the loaded event has always reported.
  Callbacks(AdFormat::Rewarded).Loaded.Raise(Info(adUnitId));
}

// The selection can be empty by now because InvalidateExpiredCreatives clears it after a
// configuration update. A creative whose URL has no recorded file path also ends in nullopt.
std::optional<std::string> CalmorrenAdProvider::PrepareShow(Pending& pending, const char* invalidatedLog) {
  if (!pending.selected) {
    Log::Info(invalidatedLog);
    pending.selected = SelectCreativeByProbability();
    if (!pending.selected) return std::nullopt;
  }
  const auto& paths = videoDownloader_->DownloadedFilePaths;
  const auto path = paths.find(pending.selected->VideoUrl.value_or(""));
  if (path == paths.end()) return std::nullopt;
  return path->second;
}

// The result is an error text, so nullopt means the show started. A failure before keepCallback
// leaves the callback with the caller, a later one leaves it in the member; both Show methods look
// in either place. A std::exception is logged and becomes kind.errorText.
std::optional<std::string> CalmorrenAdProvider::StartShow(Pending& pending, const ShowKind& kind,
                                                          const std::string& adUnitId,
                                                          const std::function<void()>& keepCallback,
                                                          VideoHandlers handlers) {
  try {
    const auto path = videoDownloader_ ? PrepareShow(pending, kind.invalidatedLog) : std::nullopt;
    if (!path) return "No valid creative selected";
    const CalmorrenCreative& creative = *pending.selected;
    currentCreativeId_ = creative.Id.value_or("null");
    Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Using creative{}: Id={}, URL={}, RedirectURL={}, CloseDelay={}",
                          kind.usingSuffix, currentCreativeId_, creative.VideoUrl.value_or(""),
                          creative.RedirectUrl.value_or(""), creative.CloseButtonDelayTime));
    // The unit id, the callback and the hold on the file are all in place before Play, so a
    // handler that runs during Play finds them and the file cannot be deleted under the player.
    pending.adUnit = adUnitId;
    keepCallback();
    playing_ = videoDownloader_->Use(*path);
    videoPlayer_->Play(*path, creative.RedirectUrl.value_or(""), creative.CloseButtonDelayTime,
                       std::move(handlers.clicked), std::move(handlers.closed), std::move(handlers.errored));
    Callbacks(kind.format).Shown.Raise(Info(adUnitId));
    return std::nullopt;
  } catch (const std::exception& exception) {
    Report(exception);
    return kind.errorText;
  }
}

void CalmorrenAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> callback) {
  static const ShowKind kInterstitial{
      AdFormat::Interstitial,
      "[KVRSDK][Ads][Calmorren] Selected interstitial creative was invalidated, selecting another one", "",
      "Error showing interstitial ad"};
  const auto error = StartShow(
      interstitial_, kInterstitial, adUnitId, [&] { interstitialCallback_ = std::move(callback); },
      {[this] { OnInterstitialVideoClick(); }, [this](bool watched) { OnInterstitialClosed(watched); },
       [this](const std::string& message) { OnInterstitialErrored(message); }});
  if (!error) {
    // Counts the show once it has started; an error the player reports later does not take it
    // back.
    ++interstitialImpressionsThisSession_;
    return;
  }
  playing_.Release();
  // The show flow ends first, whichever way the callback was kept.
  if (const auto pending = callback ? std::move(callback) : std::exchange(interstitialCallback_, nullptr)) pending();
  Callbacks(AdFormat::Interstitial).FailedToDisplay.Raise(ErrorInfo{adUnitId, std::nullopt, *error});
}

void CalmorrenAdProvider::ShowRewardedVideo(const std::string& adUnitId, std::function<void(bool)> callback) {
  static const ShowKind kRewarded{
      AdFormat::Rewarded, "[KVRSDK][Ads][Calmorren] Selected rewarded creative was invalidated, selecting another one",
      " for rewarded", "Error showing rewarded ad"};
  const auto error = StartShow(
      rewarded_, kRewarded, adUnitId,
      [&] {
        rewardedCallback_ = std::move(callback);
        hasEarnedReward_ = false;
      },
      {[this] { OnRewardedVideoClick(); }, [this](bool watched) { OnRewardedClosed(watched); },
       [this](const std::string& message) { OnRewardedErrored(message); }});
  if (!error) return;
  playing_.Release();
  // A show that failed to start passes false, so the caller grants no reward.
  if (const auto pending = callback ? std::move(callback) : std::exchange(rewardedCallback_, nullptr)) pending(false);
  Callbacks(AdFormat::Rewarded).FailedToDisplay.Raise(ErrorInfo{adUnitId, std::nullopt, *error});
}

void CalmorrenAdProvider::OnInterstitialVideoClick() {
  Log::Info("[KVRSDK][Ads][CalmorrenAd] Interstitial clicked, opening URL");
  Callbacks(AdFormat::Interstitial).Clicked.Raise(Info(interstitial_.adUnit));
}

void CalmorrenAdProvider::OnRewardedVideoClick() {
  Log::Info("[KVRSDK][Ads][CalmorrenAd] Rewarded clicked, opening URL");
  Callbacks(AdFormat::Rewarded).Clicked.Raise(Info(rewarded_.adUnit));
}

void CalmorrenAdProvider::OnInterstitialClosed(bool /*userWatchedEntireAd*/) {
  playing_.Release();
  // A std::exception from a Hidden handler is logged and goes no further, so the waiting callback
  // still runs.
  try {
    Callbacks(AdFormat::Interstitial).Hidden.Raise(Info(interstitial_.adUnit));
  } catch (const std::exception& exception) {
    Report(exception);
    Log::Error(fmt::format("[KVRSDK][Ads][Calmorren] Error closing interstitial: {}", exception.what()));
  }
  // Runs once per show.
  if (const auto callback = std::exchange(interstitialCallback_, nullptr)) callback();
}

void CalmorrenAdProvider::OnRewardedClosed(bool userWatchedEntireAd) {
  playing_.Release();
  hasEarnedReward_ = userWatchedEntireAd;
  try {
    Callbacks(AdFormat::Rewarded).Hidden.Raise(Info(rewarded_.adUnit));
  } catch (const std::exception& exception) {
    Report(exception);
    Log::Error(fmt::format("[KVRSDK][Ads][Calmorren] Error closing rewarded video: {}", exception.what()));
  }
  // The member is emptied before the call, so a callback that starts another rewarded show can
  // store a new callback without having it wiped afterwards.
  if (const auto callback = std::exchange(rewardedCallback_, nullptr)) callback(hasEarnedReward_);
}

// A playback error also goes through the normal close: listeners get FailedToDisplay and then
// Hidden, and the callback still runs.
void CalmorrenAdProvider::OnInterstitialErrored(const std::string& message) {
  Callbacks(AdFormat::Interstitial).FailedToDisplay.Raise(ErrorInfo{interstitial_.adUnit, std::nullopt, message});
  OnInterstitialClosed(false);
}

void CalmorrenAdProvider::OnRewardedErrored(const std::string& message) {
  Callbacks(AdFormat::Rewarded).FailedToDisplay.Raise(ErrorInfo{rewarded_.adUnit, std::nullopt, message});
  OnRewardedClosed(false);
}

void CalmorrenAdProvider::OnRemoteConfigUpdated() {
  Log::Info("[KVRSDK][Ads][Calmorren] Remote config updated");
  InvalidateExpiredCreatives();
  videoDownloader_->StartPreDownloadingVideos();
}

// Compares by Id alone; a selection without an Id counts as listed when some listed creative has
// none either. A dropped selection is replaced at the next request or in PrepareShow. With no
// creatives configured, both go before the list would be dereferenced.
void CalmorrenAdProvider::InvalidateExpiredCreatives() {
  if (!IsConfigured()) {
    interstitial_.selected.reset();
    rewarded_.selected.reset();
    return;
  }
  const auto& creatives = *Config()->Interstitials->Creatives;
  for (Pending* pending : {&interstitial_, &rewarded_}) {
    if (!pending->selected) continue;
    const bool listed = std::any_of(creatives.begin(), creatives.end(), [&](const CalmorrenCreative& creative) {
      return creative.Id == pending->selected->Id;
    });
    if (!listed) pending->selected.reset();
  }
}

// Only the impression count restarts; selectCreativeCounter_ runs on, so the turn carries over
// into the new session.
void CalmorrenAdProvider::OnSessionStart() {
  interstitialImpressionsThisSession_ = 0;
  Log::Info("[KVRSDK][Ads][Calmorren] Reset session impression counter");
}

}  // namespace ads
