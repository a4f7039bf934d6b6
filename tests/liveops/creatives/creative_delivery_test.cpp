/*
 * Drives creative delivery from an init reply to a shown popup, with a local backend serving the
 * manifests, bundles and pictures. Most cases hand a built reply to InitWithRawInitResponse, pump
 * the loop until creatives arrive, then check the received ids, the backend's hit counts, the log
 * and the files on disk. Together they pin down the order of arrival, the sharing and caching of
 * files, the refusal of bad content and the retry limits. A failed creative must not hold up the
 * ones queued behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "backend/live_ops_files_route.h"
#include "creatives_fixture.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_cache.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/hash128.h"
#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/picture_cache.h"
#include "liveops/creatives/popup_elements.h"
#include "liveops/files/asset_bundle_downloader.h"
#include "liveops/files/queued_downloader_installer.h"
#include "support/claimed_png.h"

namespace Calmorren::LiveOps::testing {
namespace {

using glimo::backend::LiveOpsFilesRoute;

// Counts matching lines rather than only finding one, so a caller can tell a single warning from a
// repeated one, or see how many retries have been logged so far.
std::size_t CountLines(const engine::LogCapture& log, engine::LogType type, std::string_view fragment) {
  return static_cast<std::size_t>(std::ranges::count_if(log.lines(), [&](const engine::LogCapture::Line& line) {
    return line.type == type && line.message.find(fragment) != std::string::npos;
  }));
}

// The cache path depends on the bundle's content as well as its name, so the hash is taken from
// the authored file on disk. The result therefore fits only a cached copy of that exact bundle.
std::filesystem::path CachedBundlePath(const std::filesystem::path& dataFolder) {
  const std::string bundle =
      engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops/files/win_offer.bundle");
  return engine::AssetBundleCache(dataFolder / LiveOpsQueuedDownloaderInstaller::kBundleCacheFolder)
      .PathOf("win_offer", engine::Hash128::Of(bundle));
}

// The running game's path: the server's init reply names the authored
// creative, whose bundle, manifest and picture come from the server.
TEST_F(CreativesTest, ServerCreativeIsDownloadedShownAndClosed) {
  backend_.live_ops().ServeInitCreatives(true);
  auto liveOps = MakeWithCreatives();
  liveOps->Init().Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  ASSERT_EQ(receivedIds_, std::vector<std::int32_t>{21});
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.manifest")), 1u);
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 1u);
  EXPECT_TRUE(log_.Contains("Creative received \"win_offer\""));

  // Held here as a shared pointer, so the creative can still be examined after closing has removed
  // it from the module.
  const std::shared_ptr<Creative> creative = module_->Creatives().front();
  int displayed = 0;
  int closed = 0;
  const auto onDisplayed = creative->Displayed.Subscribe([&](Creative&) { ++displayed; });
  const auto onClosed = creative->Closed.Subscribe([&](Creative&) { ++closed; });
  auto show = creative->ShowPopupAsync();
  // The show completes over several frames, so the loop has to be pumped before Result is read.
  ASSERT_TRUE(Pump([&] { return show.IsCompleted(); }));
  LiveOpsPopupComponent* popup = show.Result();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(displayed, 1);
  EXPECT_EQ(popup->Type(), ManifestCreativeType::Offer);
  // A reference that turns false once the game object is destroyed. The raw popup pointer could
  // not be tested after the close.
  const engine::ObjectRef<engine::GameObject> instance(&popup->gameObject());
  const auto texts = popup->gameObject().GetComponentsInChildren<TextMeshProTextPopupComponent>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->gameObject().GetComponent<engine::TextLabel>()->text(), "Coin sale");
  EXPECT_EQ(texts[1]->gameObject().GetComponent<engine::TextLabel>()->text(), "Well played! Take a bag of coins.");
  const auto* image =
      popup->gameObject().GetComponentInChildren<PictureComponent>()->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite(), nullptr);
  // Keeping the pointer lets the check after the close see the texture itself: its width drops
  // from 320 to 0 even though this reference is still held.
  const std::shared_ptr<engine::Texture2D> picture = PictureOf(*creative);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 320);
  EXPECT_TRUE(creative->LiveOpsFile()->Loaded());

  // The close element closes the creative.
  popup->gameObject().GetComponentInChildren<CreativeCloseComponent>()->OnClose();
  // The effects of the close are checked after one more frame, which gives the destruction of the
  // instance time to happen.
  loop_.StepFrame(0.1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(instance);
  EXPECT_EQ(picture->width(), 0) << "the picture's texture is destroyed";
  EXPECT_EQ(PictureOf(*creative), nullptr);
  // Only the closed one leaves: the server's next creative may have come meanwhile.
  EXPECT_EQ(std::ranges::count(module_->Creatives(), creative), 0);
  EXPECT_FALSE(creative->LiveOpsFile()->Loaded());
}

TEST_F(CreativesTest, CreativesArriveInReplyOrderWhenOnlyTheSecondsPicturesAreCached) {
  // The three pictures finish at different times: the first is delayed by 600 ms, the second is
  // already on disk and the third is a plain download. Arrival must still follow the reply, 1, 2,
  // 3, and not the order in which they are ready.
  const std::string slow = FileUrl("coins.png?delay_ms=600");
  const std::string cached = FileUrl("coins.png?cached=1");
  const std::string plain = FileUrl("banner.jpg");
  // Stored in advance under the full URL, query included. The 8 by 8 size marks it, so a width of
  // 8 at the end proves that the picture came from the cache.
  LiveOpsPictureCache(PicturesFolder(), Logging::LoggerFactory::Default())
      .CacheTexture(cached, std::make_shared<engine::Texture2D>(8, 8));
  auto liveOps = MakeWithCreatives();
  // The reply is passed in directly instead of being fetched, while the files it names still come
  // from the backend.
  liveOps
      ->InitWithRawInitResponse(
          InitWith({CreativeJson(1, {slow}), CreativeJson(2, {cached}), CreativeJson(3, {plain})}))
      .Forget();
  ASSERT_TRUE(PumpUntilReceived(3));
  EXPECT_EQ(receivedIds_, (std::vector<std::int32_t>{1, 2, 3}));
  // The slow and the cached URL share the path coins.png, so the single hit belongs to the slow
  // one.
  EXPECT_EQ(backend_.HitCount(FilePath("coins.png")), 1u) << "the cached picture is not downloaded";
  EXPECT_EQ(PictureOf(*module_->Creatives()[1])->width(), 8);
}

TEST_F(CreativesTest, JpegPictureIsStoredAsPngUnderAHashOfItsWholeUrl) {
  const std::string url = FileUrl("banner.jpg");
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, {url})})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));

  // The file name is the first 32 hex digits of the SHA-256 of the whole URL. The extension is
  // .png even though the source is a JPEG.
  const auto stored = PicturesFolder() / (engine::crypto::Sha256HexLower(url).substr(0, 32) + ".png");
  ASSERT_TRUE(std::filesystem::exists(stored));
  const std::string bytes = engine::ReadWholeFile(stored);
  // Compares the eight signature bytes that start every PNG, so a JPEG merely stored under the new
  // extension would fail.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // Read through a second cache object on the same folder, so the picture has to come from the
  // file and not from memory.
  const auto readBack = LiveOpsPictureCache(PicturesFolder(), Logging::LoggerFactory::Default()).LoadTexture(url);
  ASSERT_NE(readBack, nullptr);
  EXPECT_EQ(readBack->width(), 320);
  EXPECT_EQ(readBack->height(), 160);
  const engine::Color32 centre = readBack->GetPixel(160, 80);  // the coin's face, #FACC15
  // JPEG compression shifts colours slightly, so each channel is compared within a margin instead
  // of exactly.
  EXPECT_NEAR(centre.r, 250, 12);
  EXPECT_NEAR(centre.g, 204, 12);
  EXPECT_NEAR(centre.b, 21, 16);
}

TEST_F(CreativesTest, APictureClaimingMoreThanTheBoundIsRefusedAndItsCreativeStillBuilt) {
  // 8192 x 8192 in a few hundred kilobytes: 256 MiB once decoded.
  backend_.live_ops_files().Publish("huge.png", test_support::BlackPng(8192, 8192));
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, {FileUrl("huge.png")})})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  // The creative arrives without its picture: a refused picture does not fail the creative.
  EXPECT_EQ(PictureOf(*module_->Creatives().front()), nullptr);
  EXPECT_TRUE(
      log_.Contains("Picture refused: " + FileUrl("huge.png") + " declares 8192x8192, more than 4096 on a side"));
  EXPECT_EQ(FilesIn(PicturesFolder()), 0u) << "nothing is stored for it";
}

TEST_F(CreativesTest, PicturesWithTheSameLastSegmentKeepTheirOwnFiles) {
  // All three end in coins.png. The first two differ only in their query and the third only in a
  // dotted path, so a cache keyed by the file name or by a normalised path would store fewer than
  // three files.
  const std::vector<std::string> urls{FileUrl("coins.png?v=1"), FileUrl("coins.png?v=2"),
                                      backend_.Url("/liveops/files/../files/coins.png")};
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, urls)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_EQ(FilesIn(PicturesFolder()), 3u);
  // The two query variants count on this one path, which gives the lower bound of 2. The bound
  // does not depend on how the dotted path is counted.
  EXPECT_GE(backend_.HitCount(FilePath("coins.png")), 2u) << "each URL is downloaded, none read as another's file";
}

TEST_F(CreativesTest, CreativesOfOneBundleShareOneFileUntilTheLastCloses) {
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1), CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(2));
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 1u);
  const auto first = module_->Creatives()[0];
  const auto second = module_->Creatives()[1];
  // Both creatives hold the very same file object, which is what makes the unload below depend on
  // the last of them to close.
  ASSERT_EQ(first->LiveOpsFile(), second->LiveOpsFile());

  // Started together without waiting in between, so the show begins while the preload may still be
  // running.
  auto preload = first->PreLoadPopupAsync();
  auto showFirst = first->ShowPopupAsync();
  ASSERT_TRUE(Pump([&] { return preload.IsCompleted() && showFirst.IsCompleted(); }));
  ASSERT_NE(showFirst.Result(), nullptr) << "a preload and a show share one template load";
  auto loadAgain = second->LiveOpsFile()->LoadAsync("win_offer");
  ASSERT_TRUE(Pump([&] { return loadAgain.IsCompleted(); }));
  auto loadFirst = first->LiveOpsFile()->LoadAsync("win_offer");
  ASSERT_TRUE(Pump([&] { return loadFirst.IsCompleted(); }));
  ASSERT_NE(loadAgain.Result(), nullptr);
  EXPECT_EQ(loadAgain.Result(), loadFirst.Result()) << "the second load gives the first one's template";
  EXPECT_FALSE(log_.Contains("Try load loaded AssetBundle"));

  // The log line that marks the release of the bundle. It must be absent after the first close and
  // present after the second.
  const std::string cacheEntry = "Remove cache (" + FileUrl("win_offer.bundle") + ")";
  first->Close();
  EXPECT_TRUE(first->LiveOpsFile()->Loaded()) << "still used by the second creative";
  EXPECT_FALSE(log_.Contains(cacheEntry));
  second->Close();
  EXPECT_FALSE(second->LiveOpsFile()->Loaded());
  EXPECT_TRUE(log_.Contains(cacheEntry));
}

TEST_F(CreativesTest, ManifestSeenInAnEarlierRunIsNotFetchedAgain) {
  {
    // The inner scope ends the first run before the second one starts. Both use the same data
    // folder, so only what was written to disk carries over.
    auto liveOps = MakeWithCreatives();
    liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1)})).Forget();
    ASSERT_TRUE(PumpUntilReceived(1));
  }
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "LiveOps" / "CachedAssetBundleManifests.json"));
  // Drops the id from the first run, so that the wait below counts only arrivals of the second.
  receivedIds_.clear();
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_TRUE(log_.Contains("Manifest loaded from cache " + FileUrl("win_offer.manifest")));
  // The hit counts cover both runs, so a total of 1 means that the second run asked for nothing.
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.manifest")), 1u);
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 1u) << "the bundle comes from the disk cache";
}

TEST_F(CreativesTest, ChangedCachedBundleIsRefusedDeletedAndDownloadedAgain) {
  {
    auto liveOps = MakeWithCreatives();
    liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1)})).Forget();
    ASSERT_TRUE(PumpUntilReceived(1));
  }
  const auto cached = CachedBundlePath(folder_.path());
  ASSERT_TRUE(std::filesystem::exists(cached));
  const std::string good = engine::ReadWholeFile(cached);
  std::string changed = good;
  // Flips a single bit near the end. The size stays the same, so only a comparison of the content
  // with its hash can notice the change.
  changed[changed.size() - 10] ^= 0x01;
  engine::WriteFileAtomically(cached, changed);

  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_TRUE(log_.Contains("Cached asset bundle win_offer removed: content does not match hash"));
  // One download in the first run and one after the changed copy was refused. The cached file must
  // then hold the original bytes again.
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 2u);
  EXPECT_EQ(engine::ReadWholeFile(cached), good);
}

// One way for a creative's file to be undeliverable, with the limits on how it may fail. A null
// badPath means that there is no address to count requests for.
struct HostileFileCase {
  const char* name;
  // Makes creative 1's hostile file; the server's files are at hand.
  // `files` is the address of the server's files folder, with its final "/".
  std::function<void(nlohmann::json& creative, LiveOpsFilesRoute& route, const std::string& files)> make;
  const char* badPath;  // its requests are counted
  std::size_t maxRequests;
  const char* warning;
};

std::string AuthoredBundle() {
  return engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) /
                               "tools/backend/liveops/files/win_offer.bundle");
}

// A file that can never arrive is asked for once (none when its address
// is none), ends its creative with one warning naming it, and the good
// creative queued behind it still arrives.
TEST_F(CreativesTest, AFileThatCanNeverArriveEndsItsCreativeAndTheNextOneArrives) {
  // The first two cases fail on the address alone, before any request. The others each allow one
  // request, after which the content or the announced size is refused.
  const HostileFileCase cases[] = {
      {"a creative with no file",
       [](nlohmann::json& creative, LiveOpsFilesRoute&, const std::string&) { creative.erase("file"); }, nullptr, 0,
       "Asset bundle \"\" refused: no http(s) address"},
      {"a manifest address that is no URL",
       [](nlohmann::json& creative, LiveOpsFilesRoute&, const std::string&) {
         creative["file"]["asset_bundle"]["manifest_url"] = "win_offer.manifest";
       },
       nullptr, 0, "Asset bundle \"win_offer.manifest\" refused: no http(s) address"},
      {"a bundle whose bytes never match its manifest",
       [](nlohmann::json& creative, LiveOpsFilesRoute& route, const std::string& files) {
         std::string changed = AuthoredBundle();
         // One flipped bit is enough to break the match with the hash in the authored manifest,
         // which this creative still names.
         changed[changed.size() / 2] ^= 0x01;
         route.Publish("changed.bundle", changed);
         creative["file"]["asset_bundle"]["url"] = files + "changed.bundle";
       },
       "changed.bundle", 1, "changed.bundle refused: content does not match hash"},
      {"a bundle over the size cap",
       [](nlohmann::json& creative, LiveOpsFilesRoute& route, const std::string& files) {
         // The body is the ordinary authored bundle. Only the size announced through the query,
         // one byte over the cap, makes it too large, so no huge file is needed.
         route.Publish("large.bundle", AuthoredBundle());
         creative["file"]["asset_bundle"]["url"] =
             files + "large.bundle?announce=" + std::to_string(engine::AssetBundle::kMaxBytes + 1);
       },
       "large.bundle", 1, "refused: Reply larger than"},
      {"a manifest that announces a gigabyte",
       [](nlohmann::json& creative, LiveOpsFilesRoute& route, const std::string& files) {
         // A one-byte body announced as 1073741824 bytes, which is 1 GiB, so the refusal must rest
         // on the announced size.
         route.Publish("large.manifest", "x");
         creative["file"]["asset_bundle"]["manifest_url"] = files + "large.manifest?announce=1073741824";
       },
       "large.manifest", 1, "refused: Reply larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No case may find the good creative's bundle or manifest remembered.
    std::filesystem::remove_all(folder_.path() / "LiveOps");
    std::filesystem::remove_all(folder_.path() / LiveOpsQueuedDownloaderInstaller::kBundleCacheFolder);
    log_.Clear();
    receivedIds_.clear();
    auto hostile = CreativeJson(1);
    c.make(hostile, backend_.live_ops_files(), FileUrl(""));
    // The backend lives through all the cases and its counts keep growing, so each case is
    // measured from its own starting value.
    const std::size_t before = c.badPath ? backend_.HitCount(FilePath(c.badPath)) : 0;
    auto liveOps = MakeWithCreatives();
    liveOps->InitWithRawInitResponse(InitWith({hostile, CreativeJson(2)})).Forget();
    // Waits for one creative, not two: the hostile one must drop out, and the id check then shows
    // that the arrival is number 2.
    ASSERT_TRUE(PumpUntilReceived(1));
    EXPECT_EQ(receivedIds_, std::vector<std::int32_t>{2});
    // Long enough for a retry loop to show itself.
    PumpGameSeconds(10, 0.1);
    if (c.badPath) EXPECT_LE(backend_.HitCount(FilePath(c.badPath)) - before, c.maxRequests);
    EXPECT_EQ(CountLines(log_, engine::LogType::Warning, c.warning), 1u) << c.warning;
    EXPECT_TRUE(log_.Contains("Failed to download creative win_offer"));
  }
}

// The server rebuilt the bundle in place: the remembered hash no longer
// matches, so the manifest is read again, once.
TEST_F(CreativesTest, ARememberedManifestWhoseBundleIsRefusedIsReadAgainOnce) {
  const auto manifests = folder_.path() / "LiveOps" / "CachedAssetBundleManifests.json";
  // Writes a manifest cache whose hash for win_offer is that of another content, then returns a
  // creative using the given bundle URL. It overwrites the whole cache file and runs before
  // MakeWithCreatives, so each run starts with the outdated hash on disk.
  const auto remember = [&](const std::string& bundleUrl) {
    nlohmann::json file{{"cached_manifests",
                         {{FileUrl("win_offer.manifest"),
                           {{"asset_bundle_name", "win_offer"},
                            {"asset_bundle_hash", engine::Hash128::Of(std::string("older build")).ToString()}}}}}};
    engine::WriteFileAtomically(manifests, file.dump());
    return CreativeJson(1, {}, bundleUrl);
  };
  {
    const auto creative = remember(FileUrl("win_offer.bundle"));
    auto liveOps = MakeWithCreatives();
    liveOps->InitWithRawInitResponse(InitWith({creative})).Forget();
    ASSERT_TRUE(PumpUntilReceived(1));
    // The remembered entry spares the first manifest request. The only one is made after the
    // bundle has been refused.
    EXPECT_EQ(backend_.HitCount(FilePath("win_offer.manifest")), 1u);
    EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 2u) << "the refused one, then the rebuilt one";
    EXPECT_TRUE(log_.Contains("Manifest forgotten " + FileUrl("win_offer.manifest")));
    // Without the stored new hash, the next run would start from the outdated entry and repeat the
    // refusal.
    EXPECT_NE(engine::ReadWholeFile(manifests).find(engine::Hash128::Of(AuthoredBundle()).ToString()),
              std::string::npos)
        << "the new hash is remembered";
  }
  // Refused again after the second reading: the creative ends there.
  std::string changed = AuthoredBundle();
  changed[changed.size() / 2] ^= 0x01;
  backend_.live_ops_files().Publish("changed.bundle", changed);
  // Puts the outdated hash back, since the run above has replaced it with the right one.
  const auto creative = remember(FileUrl("changed.bundle"));
  receivedIds_.clear();
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({creative, CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_EQ(receivedIds_, std::vector<std::int32_t>{2});
  PumpGameSeconds(10, 0.1);
  // Refused once against the outdated hash and once against the fresh one, then given up. A loop
  // that kept reading the manifest would raise both counts during the ten seconds pumped above.
  EXPECT_EQ(backend_.HitCount(FilePath("changed.bundle")), 2u);
  // A total over both parts: one reading in the first run and one in the second.
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.manifest")), 2u);
}

// Each failure is logged with the URL it retries; the pauses double from
// 500 ms up to the cap, and after kMaxAttempts the download gives up so the
// creative behind it goes on.
TEST_F(CreativesTest, NetworkFailuresRetryAfterGrowingPausesThenLetTheNextCreativeGo) {
  const std::string flaky = FileUrl("flaky.bundle?status=503");
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, {}, flaky), CreativeJson(2)})).Forget();
  // Ends just before the length of the pause, so it matches every retry line of this URL whatever
  // its delay.
  const std::string retry = "WebRequest failed with error code: 503, retrying " + flaky + " in ";
  std::vector<double> failedAt;
  ASSERT_TRUE(Pump(
      [&] {
        while (failedAt.size() < CountLines(log_, engine::LogType::Log, retry)) failedAt.push_back(loop_.time().time());
        return !module_->Creatives().empty();
      },
      0.02));
  EXPECT_EQ(receivedIds_, std::vector<std::int32_t>{2});
  constexpr auto kAttempts = AssetBundleDownloader::kMaxAttempts;
  EXPECT_EQ(backend_.HitCount(FilePath("flaky.bundle")), static_cast<std::size_t>(kAttempts));
  ASSERT_EQ(failedAt.size(), static_cast<std::size_t>(kAttempts - 1)) << "the last failure gives up instead";
  // Entry i - 1 is failure number i, so the gap up to entry i contains the pause DelayAfter(i).
  // With the pauses doubling from 500 ms, the first gap is at least 0.5 s and the second at least
  // 1 s.
  for (std::size_t i = 1; i < failedAt.size(); ++i) {
    const double pause =
        std::chrono::duration<double>(AssetBundleDownloader::kRetrySchedule.DelayAfter(static_cast<std::int64_t>(i)))
            .count();
    // The small allowance absorbs floating-point rounding in the summed frame times.
    EXPECT_GE(failedAt[i] - failedAt[i - 1], pause - 1e-6) << i;
    // Plus the request's own frames.
    EXPECT_LE(failedAt[i] - failedAt[i - 1], pause + 2.0) << i;
  }
  EXPECT_TRUE(log_.Contains(retry + "1000 ms"));
  EXPECT_TRUE(log_.Contains("flaky.bundle?status=503 not delivered after 8 attempts"));
}

TEST_F(CreativesTest, OfflineTheBundleArrivesOnTheFirstAttemptAfterTheServerReturns) {
  backend_.live_ops_files().SetRefusing(true);
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1)})).Forget();
  // Waits for a failure to be logged before the server returns, so the download really has started
  // offline. The code is 0 because no HTTP status was received.
  ASSERT_TRUE(Pump([&] { return log_.Contains("WebRequest failed with error code: 0, retrying"); }, 0.1));
  EXPECT_TRUE(module_->Creatives().empty());
  backend_.live_ops_files().SetRefusing(false);
  ASSERT_TRUE(PumpUntilReceived(1));
}

// A server that answers every "creative_received" with the creative again.
TEST_F(CreativesTest, ACreativeSentBackWithEveryAnswerIsHeldOnceAndTheLoopPausesBetweenEchoes) {
  nlohmann::json echo{{"creatives", {CreativeJson(1)}}};
  // From here on, campaign requests are answered with the same creative, including those caused by
  // receiving it, so the exchange feeds itself.
  backend_.live_ops().ReplyWith("/api/v3/campaigns", echo.dump());
  auto liveOps = MakeWithCreatives();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  liveOps->Trigger("app_open", std::nullopt);
  std::vector<double> arrivals;
  const double end = loop_.time().time() + 20;
  ASSERT_TRUE(Pump(
      [&] {
        while (arrivals.size() < Requests("/api/v3/campaigns").size()) arrivals.push_back(loop_.time().time());
        return loop_.time().time() >= end;
      },
      0.05));
  // 20 s of answers: about one pass a second, not eight.
  EXPECT_GE(arrivals.size(), 5u);
  EXPECT_LE(arrivals.size(), 22u);
  // Starts at 2, so the gap between the first two requests is not held to the one-second minimum.
  for (std::size_t i = 2; i < arrivals.size(); ++i)
    EXPECT_GE(arrivals[i] - arrivals[i - 1], 1.0 - 1e-6) << "a pass only the loop's own answer queued, " << i;
  EXPECT_EQ(receivedIds_, std::vector<std::int32_t>{1}) << "held once";
  // The cache of undisplayed creatives must not grow with the echoes either, so it is read from
  // disk and holds one entry.
  const auto undisplayed =
      nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "LiveOps" / "UndisplayedCreatives.json"));
  EXPECT_EQ(undisplayed["creatives"].size(), 1u);
  EXPECT_TRUE(log_.Contains("Creative already held: \"win_offer\" 1 instance-1"));
}

TEST_F(CreativesTest, FailedCreativesDoNotBlockTheOnesBehindThem) {
  // A well-formed manifest that lists no bundles, so the wanted bundle cannot be found in it.
  backend_.live_ops_files().Publish("empty.manifest", engine::AssetBundleManifest({}).Pack());
  // A readable bundle that contains a text entry but no manifest. It fails at a different step
  // from the empty manifest above.
  backend_.live_ops_files().Publish("nomanifest.manifest",
                                    engine::AssetBundle::Pack({{"x", engine::AssetBundle::Kind::Text, "x"}}));
  auto noBundle = CreativeJson(1);
  noBundle["file"]["asset_bundle"]["manifest_url"] = FileUrl("empty.manifest");
  auto unreadable = CreativeJson(2);
  unreadable["file"]["asset_bundle"]["manifest_url"] = FileUrl("nomanifest.manifest");
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({noBundle, unreadable, CreativeJson(3)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_EQ(receivedIds_, std::vector<std::int32_t>{3});
  // The failure is logged under the bundle's URL, although it was the manifest that gave no usable
  // entry.
  EXPECT_TRUE(log_.Contains("Failed to download DownloadFileModel " + FileUrl("win_offer.bundle")));
  EXPECT_TRUE(log_.Contains("Failed to download creative win_offer"));
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
