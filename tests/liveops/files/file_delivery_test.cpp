/*
 * Checks the downloaders of live-ops files against in-memory fakes: which calls reach the inner
 * downloader, in what order, and what survives into a later run. The manifest cache tests share
 * one cache object and one counting downloader between proxies, so a second proxy built on them
 * plays a later run of the game. The queue, composite and bundle file tests start their tasks
 * first and then step a player loop to let the awaited frames pass. The installer test works on
 * real files under a scoped data folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/awaitables.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "liveops/files/asset_bundle_live_ops_file.h"
#include "liveops/files/composite_downloader.h"
#include "liveops/files/manifest_caching_downloader.h"
#include "liveops/files/queued_downloader.h"
#include "liveops/files/queued_downloader_installer.h"

namespace Calmorren::LiveOps {
namespace {

// Holds the last cached value in memory instead of a file. A proxy built later on the same
// instance reads what an earlier one wrote, and an empty optional stands for nothing written yet.
template <class T>
class MemoryDataCache final : public IDataCache<T> {
 public:
  std::optional<T> LoadData() override { return value; }
  void CacheData(const std::optional<T>& data) override {
    value = data;
    ++writes;
  }
  std::optional<T> value;
  int writes = 0;
};

// Names each manifest URL's bundle after it.
class CountingBundleDownloader final : public IAssetBundleDownloader {
 public:
  // Name and hash follow from the URL alone, so an answer from the cache can be compared with a
  // fetched one: "m1" gives "bundle:m1" and the hash of "m1". As both answers look alike,
  // manifestFetches is what tells them apart.
  engine::Task<std::optional<AssetBundleInformation>> LoadAssetBundleInformationAsync(
      std::string manifestUrl) override {
    ++manifestFetches;
    co_return AssetBundleInformation{"bundle:" + manifestUrl, engine::Hash128::Of(manifestUrl)};
  }
  // The tests ask this fake for manifest information only, so an empty bundle is enough to satisfy
  // the interface.
  engine::Task<FetchedBundle> DownloadAssetBundleAsync(std::string, engine::Hash128, std::string) override {
    co_return FetchedBundle{};
  }
  // Reports nothing forgotten, so that a true answer from the proxy has to come from the proxy's
  // own entries.
  bool ForgetAssetBundleInformation(const std::string&) override { return false; }
  int manifestFetches = 0;
};

class ManifestCacheTest : public ::testing::Test {
 protected:
  // The first test searches the log for the message of a cache hit. The level is set on the
  // default factory because the proxies are given that same one.
  ManifestCacheTest() { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Info); }
  // Runs a single frame before reading the result, so it suits only loads that finish within one
  // frame. The fake downloader awaits nothing and therefore does.
  std::optional<AssetBundleInformation> Information(ManifestCachingAssetBundleDownloaderProxy& proxy,
                                                    const std::string& url) {
    auto task = proxy.LoadAssetBundleInformationAsync(url);
    loop_.StepFrame(0.1);
    return task.Result();
  }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<CountingBundleDownloader> inner_ = std::make_shared<CountingBundleDownloader>();
  std::shared_ptr<MemoryDataCache<CachedManifests>> file_ = std::make_shared<MemoryDataCache<CachedManifests>>();
};

TEST_F(ManifestCacheTest, AManifestReadOnceIsServedFromTheFileAfterwards) {
  {
    ManifestCachingAssetBundleDownloaderProxy proxy(inner_, Logging::LoggerFactory::Default(), file_);
    EXPECT_EQ(Information(proxy, "m1")->name, "bundle:m1");
  }
  // The first proxy is gone by now, so the two share nothing but inner_ and file_. The fetch count
  // staying at 1 shows that this answer came out of the file.
  ManifestCachingAssetBundleDownloaderProxy nextRun(inner_, Logging::LoggerFactory::Default(), file_);
  const auto information = Information(nextRun, "m1");
  EXPECT_EQ(information->name, "bundle:m1");
  // An entry stores its hash as text, so this also covers the way back from text to Hash128.
  EXPECT_EQ(information->hash, engine::Hash128::Of("m1"));
  EXPECT_EQ(inner_->manifestFetches, 1);
  EXPECT_TRUE(log_.Contains("Manifest loaded from cache m1"));
}

TEST_F(ManifestCacheTest, AForgottenManifestLeavesTheFileAndIsFetchedAgain) {
  {
    ManifestCachingAssetBundleDownloaderProxy earlierRun(inner_, Logging::LoggerFactory::Default(), file_);
    Information(earlierRun, "m1");
    EXPECT_FALSE(earlierRun.ForgetAssetBundleInformation("m1")) << "just read from the manifest itself";
  }
  ManifestCachingAssetBundleDownloaderProxy proxy(inner_, Logging::LoggerFactory::Default(), file_);
  Information(proxy, "m1");
  // The refused forget above left the entry in place: this proxy was served from the file and the
  // count is still 1.
  EXPECT_EQ(inner_->manifestFetches, 1);
  // This time the hash came from an earlier run's entry and not from the manifest, so forgetting
  // it is accepted and the entry leaves the file at once, before another load.
  EXPECT_TRUE(proxy.ForgetAssetBundleInformation("m1"));
  EXPECT_FALSE(file_->value->CachedManifestsDictionary.contains("m1"));
  EXPECT_FALSE(proxy.ForgetAssetBundleInformation("m1")) << "nothing is remembered any more";
  Information(proxy, "m1");
  EXPECT_EQ(inner_->manifestFetches, 2);
  EXPECT_TRUE(file_->value->CachedManifestsDictionary.contains("m1"));
  EXPECT_FALSE(proxy.ForgetAssetBundleInformation("m1")) << "read again: its hash is the manifest's own";
}

TEST_F(ManifestCacheTest, EntriesAreBoundedEarlierRunsGoingFirst) {
  constexpr std::size_t kMax = ManifestCachingAssetBundleDownloaderProxy::kMaxEntries;
  // Both entries count as an earlier run's. The second string of each is the hash as text, and
  // "not a hash" cannot be turned back into one.
  file_->value = CachedManifests{{{"old", {"bundle:old", engine::Hash128::Of("old").ToString()}},
                                  {"unreadable", {"bundle:unreadable", "not a hash"}}}};
  ManifestCachingAssetBundleDownloaderProxy proxy(inner_, Logging::LoggerFactory::Default(), file_);
  Information(proxy, "unreadable");
  EXPECT_EQ(inner_->manifestFetches, 1) << "an entry whose hash does not read is fetched again";
  // These kMax - 1 manifests and the refetched "unreadable" make kMax entries of this run. With
  // "old" there would be kMax + 1, so exactly one has to go.
  for (std::size_t i = 0; i + 1 < kMax; ++i) Information(proxy, "new" + std::to_string(i));
  // This is a copy, so it has to be taken again after the next load to show the change.
  auto entries = file_->value->CachedManifestsDictionary;
  EXPECT_EQ(entries.size(), kMax);
  EXPECT_FALSE(entries.contains("old")) << "the earlier run's entry made room first";
  EXPECT_TRUE(entries.contains("unreadable")) << "fetched again this run, so kept";

  // Every entry now belongs to this run, so age within the run decides: "unreadable" was fetched
  // before "new0" and goes first.
  Information(proxy, "one more");
  entries = file_->value->CachedManifestsDictionary;
  EXPECT_EQ(entries.size(), kMax);
  EXPECT_FALSE(entries.contains("unreadable")) << "then the oldest of this run";
  EXPECT_TRUE(entries.contains("new0"));
  EXPECT_TRUE(entries.contains("one more"));
}

TEST_F(ManifestCacheTest, TheCachedBundlesAreThoseOfReadableEntries) {
  file_->value = CachedManifests{
      {{"m1", {"bundle:m1", engine::Hash128::Of("m1").ToString()}}, {"bad", {"bundle:bad", "not a hash"}}}};
  const ManifestCachingAssetBundleDownloaderProxy proxy(inner_, Logging::LoggerFactory::Default(), file_);
  // No manifest has been requested from this proxy, so the list can come only from the stored
  // entries, and the one with the bad hash is left out without an error.
  const auto bundles = proxy.CachedBundles();
  ASSERT_EQ(bundles.size(), 1u);
  EXPECT_EQ(bundles[0].name, "bundle:m1");
  EXPECT_EQ(bundles[0].hash, engine::Hash128::Of("m1"));
}

TEST(LiveOpsQueuedDownloaderInstallerTest, InstallingPrunesTheBundlesNoRememberedManifestNames) {
  // Set up before the cache path is taken from PersistentDataPath and before anything is stored.
  engine::testing::ScopedDataFolder folder;
  engine::LogCapture log;
  const engine::AssetBundleCache cache(engine::Application::PersistentDataPath() /
                                       LiveOpsQueuedDownloaderInstaller::kBundleCacheFolder);
  const std::string bytes = engine::AssetBundle::Pack({{"title", engine::AssetBundle::Kind::Text, "sale"}});
  const auto hash = engine::Hash128::Of(bytes);
  // Both bundles have the same bytes and hash, so only the name tells them apart when pruning
  // decides which one stays.
  ASSERT_TRUE(cache.Store("kept", hash, bytes));
  ASSERT_TRUE(cache.Store("forgotten", hash, bytes));
  auto& loggers = Logging::LoggerFactory::Default();
  // Written before Install, because installing reads the remembered manifests and prunes by them.
  // Only "kept" is named here, which leaves "forgotten" without a manifest.
  FileDataCache<CachedManifests>(loggers, LiveOpsQueuedDownloaderInstaller::kCachedManifestsFilePath)
      .CacheData(CachedManifests{{{"https://cdn/kept.manifest", {"kept", hash.ToString()}}}});

  ServiceLocator locator(loggers);
  // The installer is a temporary and is gone after this line; what it registered is reached
  // through the locator.
  LiveOpsQueuedDownloaderInstaller().Install(locator);
  EXPECT_NE(locator.GetService<ILiveOpsFileDownloader>(), nullptr);
  EXPECT_TRUE(cache.IsCached("kept", hash));
  EXPECT_FALSE(cache.IsCached("forgotten", hash));
}

// A file with no content. The queue and composite tests only compare the returned pointer with
// null and do not load from it.
class StubFile final : public ILiveOpsFile {
 public:
  [[nodiscard]] bool Loaded() const override { return false; }
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string) override {
    return engine::Task<std::shared_ptr<const engine::ObjectTemplate>>::FromResult(nullptr);
  }
  void Unload() override {}
};

// Takes three frames per download and notes when each starts and ends;
// "throws" faults and "none" gives no file.
class SlowDownloader final : public ILiveOpsFileDownloader {
 public:
  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override {
    const std::string url = model.DownloadAssetBundleModel.AssetBundleUrl;
    // Noted on both sides of the wait, so two overlapping downloads would show as two starts in a
    // row.
    events.push_back("start " + url);
    co_await engine::DelayFrames(3);
    events.push_back("end " + url);
    // The end is noted before the outcome is chosen, so a download that throws or gives no file
    // still leaves a full start and end pair.
    if (url == "throws") throw std::runtime_error("unreadable manifest");
    if (url == "none") co_return nullptr;
    co_return std::make_shared<StubFile>();
  }
  std::vector<std::string> events;
};

// The URL is the only field the fake downloaders look at; the others keep their defaults.
DownloadFileModel ModelOf(std::string url) {
  DownloadFileModel model;
  model.DownloadAssetBundleModel.AssetBundleUrl = std::move(url);
  return model;
}

TEST(LiveOpsQueuedDownloaderTest, DownloadsRunOneAtATimeInCallOrderAndFailuresLeaveTheQueue) {
  engine::LogCapture log;
  engine::PlayerLoop loop;
  const auto inner = std::make_shared<SlowDownloader>();
  LiveOpsQueuedDownloader queue(inner, Logging::LoggerFactory::Default());
  // All four are requested before the first frame runs, so the later three have to wait their turn
  // behind "a".
  auto a = queue.DownloadFileAsync(ModelOf("a"));
  auto failed = queue.DownloadFileAsync(ModelOf("throws"));
  auto none = queue.DownloadFileAsync(ModelOf("none"));
  auto b = queue.DownloadFileAsync(ModelOf("b"));
  // Four downloads of three frames each need at least 12 frames one after another; 20 leave room
  // for passing from one to the next.
  loop.StepFrames(20, 0.1);
  EXPECT_EQ(inner->events, (std::vector<std::string>{"start a", "end a", "start throws", "end throws", "start none",
                                                     "end none", "start b", "end b"}));
  EXPECT_NE(a.Result(), nullptr);
  // The exception stays with the task of the call that failed. It does not stop the queue, as
  // "none" and "b" ran after it.
  EXPECT_THROW(failed.Result(), std::runtime_error);
  EXPECT_EQ(none.Result(), nullptr);
  EXPECT_NE(b.Result(), nullptr);
  EXPECT_EQ(queue.QueueLength(), 0u);
  EXPECT_TRUE(log.Contains("Failed to download DownloadFileModel none"));
}

// Yields a file for its own URL only, noting every request.
class NamedDownloader final : public ILiveOpsFileDownloader {
 public:
  // The vector belongs to the test and is shared by the downloaders of a case, so it shows the
  // order across them. It must outlive them, as only a reference is kept.
  NamedDownloader(std::string name, std::vector<std::string>& asked) : name_(std::move(name)), asked_(asked) {}
  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override {
    // Noted before the wait and whatever the outcome, so a downloader that yields nothing is
    // listed too.
    asked_.push_back(name_);
    co_await engine::NextFrame();
    if (model.DownloadAssetBundleModel.AssetBundleUrl != name_) co_return nullptr;
    co_return std::make_shared<StubFile>();
  }

 private:
  std::string name_;
  std::vector<std::string>& asked_;
};

TEST(CompositeDownloaderTest, AsksInTurnUntilOneYieldsAFile) {
  // The rows cover a hit at the first downloader, a hit at the second, no hit, and an empty list.
  // For "b" the downloader "a" gives null and the next is asked, so asked reads a, b; for "a" the
  // search ends at once and "b" is not asked.
  const struct {
    const char* url;
    std::vector<std::string> downloaders;
    bool yieldsFile;
    std::vector<std::string> asked;
  } cases[] = {
      {"a", {"a", "b"}, true, {"a"}},
      {"b", {"a", "b"}, true, {"a", "b"}},
      {"c", {"a", "b"}, false, {"a", "b"}},
      {"a", {}, false, {}},
  };
  for (const auto& c : cases) {
    engine::PlayerLoop loop;
    // Declared before the downloaders that refer to it, so it is destroyed after them.
    std::vector<std::string> asked;
    std::vector<std::shared_ptr<ILiveOpsFileDownloader>> downloaders;
    for (const auto& name : c.downloaders) downloaders.push_back(std::make_shared<NamedDownloader>(name, asked));
    CompositeDownloader composite(std::move(downloaders));
    auto file = composite.DownloadFileAsync(ModelOf(c.url));
    // Each downloader asked takes one frame, so two in turn fit well within five.
    loop.StepFrames(5, 0.1);
    ASSERT_TRUE(file.IsCompleted()) << c.url;
    EXPECT_EQ(file.Result() != nullptr, c.yieldsFile) << c.url;
    EXPECT_EQ(asked, c.asked) << c.url;
  }
}

TEST(AssetBundleLiveOpsFileTest, LoadsItsTemplateOnceAndWarnsOnRepeatedLoadOrUnload) {
  engine::LogCapture log;
  engine::PlayerLoop loop;
  Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Info);
  // The bundle is packed in memory with a single template, whose name "popup" is the one to load.
  AssetBundleLiveOpsFile file(engine::AssetBundle::Open(engine::AssetBundle::Pack(
                                  {{"popup", engine::AssetBundle::Kind::ObjectTemplate, R"({"name": "Popup"})"}})),
                              Logging::LoggerFactory::Default());
  auto first = file.LoadAsync("popup");
  EXPECT_TRUE(file.Loaded()) << "loaded from the start of the load";
  // Asked for while the first load is still under way. It gets null and a warning, and the first
  // load still delivers its template.
  auto second = file.LoadAsync("popup");
  loop.StepFrames(2, 0.1);
  ASSERT_NE(first.Result(), nullptr);
  EXPECT_EQ(first.Result()->record()["name"], "Popup");
  EXPECT_EQ(second.Result(), nullptr);
  EXPECT_TRUE(log.Contains("Try load loaded AssetBundle popup"));
  file.Unload();
  EXPECT_FALSE(file.Loaded());
  // Checked between the two calls, so that the warning found at the end can be tied to the second
  // Unload.
  EXPECT_FALSE(log.Contains("Try to unload unloaded AssetBundle"));
  file.Unload();
  EXPECT_TRUE(log.Contains("Try to unload unloaded AssetBundle"));
}

}  // namespace
}  // namespace Calmorren::LiveOps
