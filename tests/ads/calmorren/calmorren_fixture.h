/*
 * Builds a running ad facade around the house-ad provider so that tests can script its downloads,
 * its random draws and its configuration. CalmorrenFixture hands ScriptedDownloads to the
 * composer, starts the facade and then the provider from a JSON document, and ProviderEvents turns
 * what the provider reports into text lines. Script the downloads before calling Start, because
 * the first pre-download runs within it; request and show come after. HouseAds and Creative build
 * the documents, and VideoOf gives the URL that ties a creative to its scripted download.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ads_fixture.h"
#include "ads/calmorren/calmorren_ad_provider.h"
#include "ads/calmorren/calmorren_ads_canvas.h"
#include "ads/core/ads_composer.h"
#include "ads/providers/ad_provider.h"
#include "ads/providers/providers_fixture.h"
#include "engine/assets/prefab.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/world.h"

namespace ads::testing {

// A house-ad video of the loopback server: "pour.mp4" (3 s) or "swing.mp4"
// (10 s), 180 x 320 at 24 fps.
inline std::filesystem::path HouseVideo(const std::string& name) {
  return std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/ads/videos" / name;
}

// A file downloader whose answers the test scripts: a URL of `videos` is
// copied into the cache folder as a real file; one of `held` waits for the
// test; one of `throwing` fails with an exception; any other fails.
class ScriptedDownloads final : public Calmorren::FileDownloader::IFileDownloader {
 public:
  // Download copies files straight into this folder, so it has to exist first; an existing folder
  // is left as it is.
  explicit ScriptedDownloads(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
  }

  // Gives the path whether or not a file is there yet; IsDownloaded is the call that looks at the
  // disk.
  std::optional<std::string> GetFilePath(std::string_view url) override { return Path(std::string(url)); }
  bool IsDownloaded(std::string_view url) override { return std::filesystem::exists(Path(std::string(url))); }
  engine::Task<std::optional<std::string>> Download(std::string url,
                                                    Calmorren::FileDownloader::ProgressCallback) override {
    // Counted before the outcome is chosen, so held, failing and throwing attempts count, as do
    // repeats of a cached URL.
    ++requests[url];
    // The order of these lookups decides between tables: a URL in both `held` and `videos` waits,
    // and one in both `throwing` and `videos` throws.
    if (const auto it = held.find(url); it != held.end()) return it->second.GetTask();
    if (throwing.contains(url)) return Throw();
    const auto source = videos.find(url);
    if (source == videos.end()) return engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
    const std::string path = Path(url);
    // copy_file reports an error when the target exists, so a repeated download keeps the cached
    // file. Serving another video for the same URL therefore changes nothing until that file is
    // deleted.
    if (!std::filesystem::exists(path)) std::filesystem::copy_file(HouseVideo(source->second), path);
    return engine::Task<std::optional<std::string>>::FromResult(path);
  }
  // The size limit is ignored, and the request is counted together with the plain downloads.
  engine::Task<std::optional<std::string>> DownloadAtMost(std::string url, std::uint64_t,
                                                          Calmorren::FileDownloader::ProgressCallback callback) override {
    return Download(std::move(url), std::move(callback));
  }

  // The cache file of `url`.
  [[nodiscard]] std::string Path(const std::string& url) const {
    // A URL holds slashes and can't be a file name itself. The hash is the same for equal strings
    // within one run, so a test can work out the path the download used.
    return (folder_ / (std::to_string(std::hash<std::string>{}(url)) + ".mp4")).string();
  }

  std::map<std::string, std::string> videos;
  // Inserting a key is enough to hold its URL; the task stays pending until the test completes the
  // source.
  std::map<std::string, engine::TaskCompletionSource<std::optional<std::string>>> held;
  std::set<std::string> throwing;
  std::map<std::string, int> requests;

 private:
  // The co_return is never reached, but it makes this a coroutine, so the exception goes to the
  // task's promise. Without it the throw would leave Download directly.
  static engine::Task<std::optional<std::string>> Throw() {
    throw std::runtime_error("disk full");
    co_return std::nullopt;
  }

  std::filesystem::path folder_;
};

// The primary provider's banner calls.
class BannerProbe final : public AdProvider {
 public:
  [[nodiscard]] std::string Name() const override { return "dummy"; }
  void RequestInterstitial(const std::string&, float, const IAdUnitSettings&) override {}
  // The callback is dropped, so a show through this provider never reports an end.
  void ShowInterstitial(const std::string&, std::function<void()>) override {}
  void RequestRewardedVideo(const std::string&, float, const IAdUnitSettings&) override {}
  void ShowRewardedVideo(const std::string&, std::function<void(bool)>) override {}
  void ShowBanner(BannerPosition, float) override { calls.push_back("show"); }
  void HideBanner() override { calls.push_back("hide"); }
  std::vector<std::string> calls;
};

// One outcome the provider reported, as "<format> <event> <creative or message>".
struct ProviderEvents {
  // The handlers capture `this`, so the object must stay where it was built. An interstitial load
  // of creative "a" is recorded as "int loaded a", a rewarded one as "rv loaded a".
  explicit ProviderEvents(AdProvider& provider) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      const std::string word = format == AdFormat::Interstitial ? "int " : "rv ";
      auto& callbacks = provider.Callbacks(format);
      const auto info = [this, word](const char* name) {
        return [this, word, name](const AdInfo& ad) {
          lines.push_back(word + name + " " + ad.CreativeId);
          infos.push_back(ad);
        };
      };
      const auto error = [this, word](const char* name) {
        return [this, word, name](const ErrorInfo& failure) { lines.push_back(word + name + " " + failure.Message); };
      };
      subscriptions.push_back(callbacks.Loaded.Subscribe(info("loaded")));
      subscriptions.push_back(callbacks.FailedToLoad.Subscribe(error("failed")));
      subscriptions.push_back(callbacks.Shown.Subscribe(info("shown")));
      subscriptions.push_back(callbacks.Clicked.Subscribe(info("clicked")));
      subscriptions.push_back(callbacks.Hidden.Subscribe(info("hidden")));
      subscriptions.push_back(callbacks.FailedToDisplay.Subscribe(error("notshown")));
    }
  }
  std::vector<std::string> lines;
  // Filled only by events that carry an AdInfo. Failures add a line but no info, so the two
  // vectors' indexes can drift apart.
  std::vector<AdInfo> infos;
  std::vector<engine::Subscription> subscriptions;
};

// "ad_remote_config" with the house-ad record of `creatives` (a JSON list).
inline std::string HouseAds(const std::string& creatives, int limit = 0, bool probability = false) {
  // `creatives` goes in verbatim and must bring its own brackets. The four closing braces end the
  // interstitials, calmorren_ads, ad_remote_config and document objects.
  return R"({"ad_remote_config":{"calmorren_ads":{"interstitials":{"creatives":)" + creatives +
         R"(,"per_session_impression_limit":)" + std::to_string(limit) +
         R"(,"enable_probability":)" + (probability ? "true" : "false") + "}}}}";
}

// A creative of id `id` whose video is "https://ads.example/<id>.mp4".
inline std::string Creative(const std::string& id, float probability = 1, float closeDelay = 2,
                            const std::string& redirect = "https://example.com/glimo") {
  // Nothing is escaped, so a quote in `id` or `redirect` would break the JSON. to_string writes
  // six decimals: a delay of 2 becomes 2.000000, and a probability below 0.0000005 becomes zero.
  return R"({"id":")" + id + R"(","video_url":"https://ads.example/)" + id + R"(.mp4","redirect_url":")" + redirect +
         R"(","probability":)" + std::to_string(probability) + R"(,"close_button_delay_time":)" +
         std::to_string(closeDelay) + "}";
}
inline std::string VideoOf(const std::string& id) { return "https://ads.example/" + id + ".mp4"; }

// The real facade over fake host services with the house provider, whose
// downloads the test scripts and whose draws it chooses.
struct CalmorrenFixture : ::testing::Test, AdsFixture {
  CalmorrenFixture() {
    // The final 0 keeps a driver already set in the environment; otherwise SDL runs without a
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    loop.Service<engine::World>();
    RegisterCalmorrenAdsCanvas();
  }
  // The registry is reached statically and doesn't end with the fixture, so the template is taken
  // out by hand.
  ~CalmorrenFixture() { engine::PrefabRegistry::Unregister(VideoPlayer::kTemplateName); }

  [[nodiscard]] HostProxy::Services HouseNeeds() {
    auto needs = Needs();
    needs.fileDownloader = downloads;
    return needs;
  }
  // Puts `document` in force and starts the facade and the house provider.
  void Start(const std::string& document) {
    // The document is in force before either Init, so the provider starts with its creatives. The
    // tasks are not awaited; the three frames let them go on.
    remoteConfig->Apply(document);
    manager.Init().Forget();
    provider->Init(manager).Forget();
    loop.StepFrames(3, 0.01);
    manager.SetProviders(banner, {});
  }
  // A new document in force, announced as a remote update.
  void Update(const std::string& document) { remoteConfig->Apply(document); }
  // Serves each id's video from `file`.
  void Serve(const std::vector<std::string>& ids, const std::string& file = "pour.mp4") {
    for (const auto& id : ids) downloads->videos[VideoOf(id)] = file;
  }
  void RequestInterstitial() { provider->RequestInterstitial(CalmorrenAdProvider::kAdUnitId, -1, settings); }
  // The id of each loaded interstitial, requested `count` times.
  std::vector<std::string> Picks(int count) {
    // Each entry is the last whole event line, such as "int loaded a", or "none" when the request
    // reported nothing before returning. No frame is stepped, and the lines recorded earlier are
    // lost.
    std::vector<std::string> picks;
    for (int i = 0; i < count; ++i) {
      events.lines.clear();
      RequestInterstitial();
      picks.push_back(events.lines.empty() ? "none" : events.lines.back());
    }
    return picks;
  }
  void ShowInterstitial() {
    provider->ShowInterstitial(CalmorrenAdProvider::kAdUnitId, [this] { ++closes; });
  }
  [[nodiscard]] VideoCanvas* View() const { return provider->Player()->Canvas(); }

  SdkInfoLogs infoLogs;
  // Member order matters from here on: HouseNeeds reads `downloads` while `composer` is being
  // built, `manager` refers into `composer`, and `events` subscribes to `provider`.
  std::shared_ptr<ScriptedDownloads> downloads =
      std::make_shared<ScriptedDownloads>(std::filesystem::path(folder.path()) / "FileDownloader");
  AdsComposer composer{HouseNeeds()};
  AdManager& manager = *composer.AdManager();
  // The front value is not consumed, so it answers every draw until the test changes the vector;
  // with none set the draw is 0.
  std::vector<float> draws;
  std::shared_ptr<CalmorrenAdProvider> provider = std::make_shared<CalmorrenAdProvider>([this](float total) {
    lastTotal = total;
    return draws.empty() ? 0.0f : draws.front();
  });
  // The total passed to the latest draw; it stays at -1 while no draw has been asked for.
  float lastTotal = -1;
  std::shared_ptr<BannerProbe> banner = std::make_shared<BannerProbe>();
  ProviderEvents events{*provider};
  AdUnitSettings settings{[] { return std::string(CalmorrenAdProvider::kAdUnitId); }};
  int closes = 0;
};

}  // namespace ads::testing
