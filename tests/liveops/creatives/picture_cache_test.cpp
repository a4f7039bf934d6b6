/*
 * Checks the picture cache on disk and the loader that downloads pictures. The cache maps a URL to
 * a file, limits how many files it keeps, and deletes one it cannot decode. The loader runs
 * against the loopback server and reports a failed download as a null picture and a log line.
 */
#include "liveops/creatives/picture_cache.h"

#include <gtest/gtest.h>

#include "creatives_fixture.h"
#include "liveops/creatives/picture_loader.h"

namespace Calmorren::LiveOps::testing {
namespace {

TEST_F(CreativesTest, PictureFolderKeepsTheMostRecentlyWrittenPictures) {
  constexpr std::size_t kMax = LiveOpsPictureCache::kMaxPictures;
  LiveOpsPictureCache cache(PicturesFolder(), Logging::LoggerFactory::Default());
  const auto texture = std::make_shared<engine::Texture2D>(1, 1);
  for (std::size_t i = 0; i < kMax; ++i) cache.CacheTexture("https://cdn/p" + std::to_string(i), texture);
  // Files written in quick succession can carry equal times. Moving the full folder back an hour
  // makes the next two clearly the newest, so which files are evicted does not hang on clock
  // resolution.
  const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto& entry : std::filesystem::directory_iterator(PicturesFolder()))
    std::filesystem::last_write_time(entry.path(), earlier);
  cache.CacheTexture("https://cdn/new-1", texture);
  cache.CacheTexture("https://cdn/new-2", texture);
  // The folder was already full, so two more pictures must have pushed out two old ones.
  EXPECT_EQ(FilesIn(PicturesFolder()), kMax);
  EXPECT_TRUE(std::filesystem::exists(cache.PathOf("https://cdn/new-1")));
  EXPECT_TRUE(std::filesystem::exists(cache.PathOf("https://cdn/new-2")));
}

TEST_F(CreativesTest, UnreadableCachedPictureIsRemovedAndDownloadsAreCapped) {
  LiveOpsPictureCache cache(PicturesFolder(), Logging::LoggerFactory::Default());
  // Nothing has been cached yet, so the folder is made here before a file is written into it
  // directly.
  std::filesystem::create_directories(PicturesFolder());
  engine::WriteFileAtomically(cache.PathOf("https://cdn/broken.png"), "not a picture");
  EXPECT_EQ(cache.LoadTexture("https://cdn/broken.png"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(cache.PathOf("https://cdn/broken.png")));

  // A readable picture, padded past the cap.
  const std::string coinsPng =
      engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops/files/coins.png");
  // Real picture bytes come first, so only the size can be the reason for refusal: the padding
  // alone equals the cap, and the picture takes the total past it.
  backend_.live_ops_files().Publish("huge.png", coinsPng + std::string(PictureDownloader::kMaxPictureBytes, '\0'));
  LiveOpsPictureLoader loader(Logging::LoggerFactory::Default());
  // Both loads are started before pumping, so the refusal of one is also shown not to disturb the
  // other.
  auto huge = loader.LoadPictureAsync(FileUrl("huge.png"));
  auto coins = loader.LoadPictureAsync(FileUrl("coins.png"));
  ASSERT_TRUE(Pump([&] { return huge.IsCompleted() && coins.IsCompleted(); }, 0.1));
  EXPECT_EQ(huge.Result(), nullptr);
  EXPECT_TRUE(log_.Contains("Picture data download failed: " + FileUrl("huge.png")));
  ASSERT_NE(coins.Result(), nullptr);
  EXPECT_EQ(coins.Result()->width(), 160);
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
