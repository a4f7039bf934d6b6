/*
 * Checks that the list of selectable videos, their file paths and the cache folder follow the
 * creatives of the remote configuration. Tests script the download outcomes, run the first
 * pre-download through Start, change the creatives through Update, and then read the downloader's
 * public containers, the disk and the log. A hold taken with Use delays the deletion of a removed
 * creative's file. The teardown test builds its own downloader so that it can destroy it while a
 * download is pending.
 */
#include "ads/calmorren/video_downloader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/calmorren/calmorren_fixture.h"

namespace ads::testing {
namespace {

namespace fs = std::filesystem;

struct VideoDownloaderTest : CalmorrenFixture {
  VideoDownloader& downloader() { return *provider->Downloader(); }
  // Looks at the disk and not at the downloader's containers, so a test can tell a file that was
  // kept from an entry that was dropped.
  [[nodiscard]] bool Cached(const std::string& id) const { return fs::exists(downloads->Path(VideoOf(id))); }
};

TEST_F(VideoDownloaderTest, PreDownloadsEveryConfiguredVideoInOrder) {
  Serve({"a", "b"});
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "]"));
  // Comparing vectors checks the order too: "a" comes first, as in the document.
  EXPECT_EQ(downloader().DownloadedVideos, (std::vector<std::string>{VideoOf("a"), VideoOf("b")}));
  EXPECT_EQ(downloader().DownloadedFilePaths.at(VideoOf("b")), downloads->Path(VideoOf("b")));
  EXPECT_EQ(downloader().DownloadTasks.at(VideoOf("a")).Result(), downloads->Path(VideoOf("a")));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Starting video predownload"));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Started downloading video, URL: " + VideoOf("a")));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Successfully downloaded video: " + VideoOf("b")));
}

TEST_F(VideoDownloaderTest, AnUpdateThatDropsACreativeDeletesOnlyItsFile) {
  Serve({"a", "b"});
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "]"));
  Update(HouseAds("[" + Creative("b") + "]"));
  // No frame is stepped after the update, so the deletion has to be done by the time Apply
  // returns.
  EXPECT_FALSE(Cached("a"));
  EXPECT_TRUE(Cached("b"));
  EXPECT_EQ(downloader().DownloadedVideos, std::vector<std::string>{VideoOf("b")});
  EXPECT_FALSE(downloader().DownloadedFilePaths.contains(VideoOf("a")));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Removed URL from cache: " + VideoOf("a")));
}

TEST_F(VideoDownloaderTest, AConfigurationWithoutCreativesDeletesEveryVideoOfTheRun) {
  Serve({"a", "b"});
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "]"));
  Update("{}");
  EXPECT_FALSE(Cached("a"));
  EXPECT_FALSE(Cached("b"));
  EXPECT_TRUE(downloader().DownloadedVideos.empty());
  EXPECT_TRUE(log.Contains(
      "[KVRSDK][Ads][Calmorren] No creatives found in configuration, videos won't be downloaded"));
}

TEST_F(VideoDownloaderTest, CreativesSharingAVideoShareOneEntry) {
  Serve({"a"});
  // The twin has its own id and leaves out the optional-looking fields; only the URL is shared
  // with "a".
  const std::string twin = R"({"id":"twin","video_url":")" + VideoOf("a") + R"("})";
  Start(HouseAds("[" + Creative("a") + "," + twin + "]"));
  EXPECT_EQ(downloader().DownloadedVideos, std::vector<std::string>{VideoOf("a")});
  EXPECT_EQ(downloader().DownloadedFilePaths.size(), 1U);
}

TEST_F(VideoDownloaderTest, ACreativeWithoutAVideoIsSkipped) {
  Serve({"b"});
  Start(HouseAds(R"([{"id":"blank","video_url":""},)" + Creative("b") + "]"));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Creative with ID blank has empty video URL"));
  EXPECT_EQ(downloader().DownloadedVideos, std::vector<std::string>{VideoOf("b")});
  // Every attempt is counted by URL, so an entry under the empty key would show that a download
  // had been tried.
  EXPECT_FALSE(downloads->requests.contains(""));
}

TEST_F(VideoDownloaderTest, FailedAndThrowingDownloadsLeaveTheCreativeUnselectable) {
  // The two creatives fail in different ways: "b" throws, while "a" is in no table and gets
  // nullopt. Both tasks must still complete, with an empty path as the result.
  downloads->throwing.insert(VideoOf("b"));
  Start(HouseAds("[" + Creative("a") + "," + Creative("b") + "]"));
  EXPECT_TRUE(downloader().DownloadedVideos.empty());
  EXPECT_EQ(downloader().DownloadTasks.at(VideoOf("a")).Result(), "");
  EXPECT_EQ(downloader().DownloadTasks.at(VideoOf("b")).Result(), "");
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Failed to download video: " + VideoOf("a")));
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads][Calmorren] Exception when downloading video: " + VideoOf("b") +
                           ", Error: disk full"));
  // A later update tries again.
  downloads->throwing.clear();
  // Clearing `throwing` alone would not help, since a URL missing from `videos` still fails.
  Serve({"a", "b"});
  Update(HouseAds("[" + Creative("a") + "," + Creative("b") + "]"));
  EXPECT_EQ(downloader().DownloadedVideos.size(), 2U);
}

// The cache file of a video on screen outlives the creative's removal
// until the show ends.
TEST_F(VideoDownloaderTest, AVideoInUseIsDeletedOnlyWhenReleased) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  // Use takes the file's path, not its URL. The hold must live across the update, or nothing would
  // delay the deletion.
  auto hold = downloader().Use(downloads->Path(VideoOf("a")));
  Update("{}");
  EXPECT_TRUE(Cached("a"));
  EXPECT_TRUE(downloader().DownloadedVideos.empty()) << "no longer selectable";
  hold.Release();
  EXPECT_FALSE(Cached("a"));
}

TEST_F(VideoDownloaderTest, AVideoConfiguredAgainWhileInUseIsKept) {
  Serve({"a"});
  Start(HouseAds("[" + Creative("a") + "]"));
  auto hold = downloader().Use(downloads->Path(VideoOf("a")));
  Update("{}");
  // The creative returns before the release, so Release must not act on the removal that came
  // earlier.
  Update(HouseAds("[" + Creative("a") + "]"));
  hold.Release();
  EXPECT_TRUE(Cached("a"));
  EXPECT_EQ(downloader().DownloadedVideos, std::vector<std::string>{VideoOf("a")});
}

// A download that ends after its downloader has gone changes nothing.
TEST_F(VideoDownloaderTest, ADownloadEndingAfterTeardownIsIgnored) {
  // Naming the key creates a pending source. It is looked up before `videos`, so serving "a" below
  // doesn't complete the download.
  downloads->held[VideoOf("a")];
  Serve({"a"});
  // Start is not called, so the provider is never initialised and this downloader makes the only
  // request.
  auto downloader = std::make_unique<VideoDownloader>(manager, manager.Proxy());
  remoteConfig->Apply(HouseAds("[" + Creative("a") + "]"));
  manager.Init().Forget();
  downloader->StartPreDownloadingVideos();
  // Copied out first, because DownloadTasks goes away with the downloader.
  const auto task = downloader->DownloadTasks.at(VideoOf("a"));
  downloader.reset();
  downloads->held.at(VideoOf("a")).TrySetResult(std::string("/tmp/a.mp4"));
  // The download itself delivered a path, yet the task ends with an empty one because its
  // downloader was gone by then.
  EXPECT_EQ(task.Result(), "");
  EXPECT_FALSE(log.Contains("Successfully downloaded video"));
}

}  // namespace
}  // namespace ads::testing
