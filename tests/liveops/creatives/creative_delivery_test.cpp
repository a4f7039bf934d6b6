#include <gtest/gtest.h>

#include <algorithm>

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
#include "liveops/files/queued_downloader_installer.h"

namespace Calmorren::LiveOps::testing {
namespace {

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

  const std::shared_ptr<Creative> creative = module_->Creatives().front();
  int displayed = 0;
  int closed = 0;
  const auto onDisplayed = creative->Displayed.Subscribe([&](Creative&) { ++displayed; });
  const auto onClosed = creative->Closed.Subscribe([&](Creative&) { ++closed; });
  auto show = creative->ShowPopupAsync();
  ASSERT_TRUE(Pump([&] { return show.IsCompleted(); }));
  LiveOpsPopupComponent* popup = show.Result();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(displayed, 1);
  EXPECT_EQ(popup->Type(), ManifestCreativeType::Offer);
  const engine::ObjectRef<engine::GameObject> instance(&popup->gameObject());
  const auto texts = popup->gameObject().GetComponentsInChildren<TextMeshProTextPopupComponent>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->gameObject().GetComponent<engine::TextLabel>()->text(), "Coin sale");
  EXPECT_EQ(texts[1]->gameObject().GetComponent<engine::TextLabel>()->text(), "Well played! Take a bag of coins.");
  const auto* image =
      popup->gameObject().GetComponentInChildren<PictureComponent>()->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite(), nullptr);
  const std::shared_ptr<engine::Texture2D> picture = PictureOf(*creative);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 320);
  EXPECT_TRUE(creative->LiveOpsFile()->Loaded());

  // The close element closes the creative.
  popup->gameObject().GetComponentInChildren<CreativeCloseComponent>()->OnClose();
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
  const std::string slow = FileUrl("coins.png?delay_ms=600");
  const std::string cached = FileUrl("coins.png?cached=1");
  const std::string plain = FileUrl("banner.jpg");
  LiveOpsPictureCache(PicturesFolder(), Logging::LoggerFactory::Default())
      .CacheTexture(cached, std::make_shared<engine::Texture2D>(8, 8));
  auto liveOps = MakeWithCreatives();
  liveOps
      ->InitWithRawInitResponse(
          InitWith({CreativeJson(1, {slow}), CreativeJson(2, {cached}), CreativeJson(3, {plain})}))
      .Forget();
  ASSERT_TRUE(PumpUntilReceived(3));
  EXPECT_EQ(receivedIds_, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(backend_.HitCount(FilePath("coins.png")), 1u) << "the cached picture is not downloaded";
  EXPECT_EQ(PictureOf(*module_->Creatives()[1])->width(), 8);
}

TEST_F(CreativesTest, JpegPictureIsStoredAsPngUnderAHashOfItsWholeUrl) {
  const std::string url = FileUrl("banner.jpg");
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, {url})})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));

  const auto stored = PicturesFolder() / (engine::crypto::Sha256HexLower(url).substr(0, 32) + ".png");
  ASSERT_TRUE(std::filesystem::exists(stored));
  const std::string bytes = engine::ReadWholeFile(stored);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const auto readBack = LiveOpsPictureCache(PicturesFolder(), Logging::LoggerFactory::Default()).LoadTexture(url);
  ASSERT_NE(readBack, nullptr);
  EXPECT_EQ(readBack->width(), 320);
  EXPECT_EQ(readBack->height(), 160);
  const engine::Color32 centre = readBack->GetPixel(160, 80);  // the coin's face, #FACC15
  EXPECT_NEAR(centre.r, 250, 12);
  EXPECT_NEAR(centre.g, 204, 12);
  EXPECT_NEAR(centre.b, 21, 16);
}

TEST_F(CreativesTest, PicturesWithTheSameLastSegmentKeepTheirOwnFiles) {
  const std::vector<std::string> urls{FileUrl("coins.png?v=1"), FileUrl("coins.png?v=2"),
                                      backend_.Url("/liveops/files/../files/coins.png")};
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, urls)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_EQ(FilesIn(PicturesFolder()), 3u);
  EXPECT_GE(backend_.HitCount(FilePath("coins.png")), 2u) << "each URL is downloaded, none read as another's file";
}

TEST_F(CreativesTest, CreativesOfOneBundleShareOneFileUntilTheLastCloses) {
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1), CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(2));
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 1u);
  const auto first = module_->Creatives()[0];
  const auto second = module_->Creatives()[1];
  ASSERT_EQ(first->LiveOpsFile(), second->LiveOpsFile());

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
    auto liveOps = MakeWithCreatives();
    liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1)})).Forget();
    ASSERT_TRUE(PumpUntilReceived(1));
  }
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "LiveOps" / "CachedAssetBundleManifests.json"));
  receivedIds_.clear();
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_TRUE(log_.Contains("Manifest loaded from cache " + FileUrl("win_offer.manifest")));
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
  changed[changed.size() - 10] ^= 0x01;
  engine::WriteFileAtomically(cached, changed);

  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(2)})).Forget();
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_TRUE(log_.Contains("Cached asset bundle win_offer removed: content does not match hash"));
  EXPECT_EQ(backend_.HitCount(FilePath("win_offer.bundle")), 2u);
  EXPECT_EQ(engine::ReadWholeFile(cached), good);
}

TEST_F(CreativesTest, BundleThatDoesNotMatchItsManifestIsAFailedAttempt) {
  const std::string good =
      engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops/files/win_offer.bundle");
  std::string changed = good;
  changed[changed.size() / 2] ^= 0x01;
  backend_.live_ops_files().Publish("changed.bundle", changed);
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1, {}, FileUrl("changed.bundle"))})).Forget();
  ASSERT_TRUE(Pump([&] { return backend_.HitCount(FilePath("changed.bundle")) >= 2; }, 0.1));
  EXPECT_TRUE(module_->Creatives().empty()) << "a changed bundle is never handed out";
  EXPECT_FALSE(std::filesystem::exists(CachedBundlePath(folder_.path())));
  EXPECT_TRUE(log_.Contains("refused: content does not match hash"));

  backend_.live_ops_files().Publish("changed.bundle", good);
  ASSERT_TRUE(PumpUntilReceived(1));
  EXPECT_TRUE(std::filesystem::exists(CachedBundlePath(folder_.path())));
}

TEST_F(CreativesTest, OfflineBundleRequestsRepeatEvery500msUntilTheServerReturns) {
  backend_.live_ops_files().SetRefusing(true);
  auto liveOps = MakeWithCreatives();
  liveOps->InitWithRawInitResponse(InitWith({CreativeJson(1)})).Forget();
  const std::string failure = "WebRequest failed with error code: 0";
  const auto failures = [&] {
    const auto messages = log_.Messages();
    return std::count_if(messages.begin(), messages.end(),
                         [&](const std::string& line) { return line.find(failure) != std::string::npos; });
  };
  // Each pause is 500 ms of game time; the refused request itself takes a
  // few frames, more on a busy machine. The pauses do not grow (doubling
  // would reach 8 s by the fifth).
  std::vector<double> failedAt;
  ASSERT_TRUE(Pump(
      [&] {
        while (failedAt.size() < static_cast<std::size_t>(failures())) failedAt.push_back(loop_.time().time());
        return failedAt.size() >= 7;
      },
      0.1));
  for (std::size_t i = 1; i < failedAt.size(); ++i) {
    EXPECT_GE(failedAt[i] - failedAt[i - 1], 0.5 - 1e-6) << i;
    EXPECT_LE(failedAt[i] - failedAt[i - 1], 4.0) << i;
  }
  EXPECT_TRUE(module_->Creatives().empty());

  backend_.live_ops_files().SetRefusing(false);
  ASSERT_TRUE(PumpUntilReceived(1));
}

TEST_F(CreativesTest, FailedCreativesDoNotBlockTheOnesBehindThem) {
  backend_.live_ops_files().Publish("empty.manifest", engine::AssetBundleManifest({}).Pack());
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
  EXPECT_TRUE(log_.Contains("Failed to download DownloadFileModel " + FileUrl("win_offer.bundle")));
  EXPECT_TRUE(log_.Contains("Failed to download creative win_offer"));
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
