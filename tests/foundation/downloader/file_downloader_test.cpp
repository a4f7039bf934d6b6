/*
 * Checks the caching file downloader against a local test backend, from naming cache files to
 * releasing transfer slots after failures. A test asks for a URL, pumps the player loop until the
 * returned task ends, and then looks at the resulting path, the cache folder, the backend's hit
 * counts and the captured log. An empty result stands for a failed download. The backend takes its
 * behaviour from the query, such as size, delay, status or a dropped connection, so a URL
 * describes its own scenario.
 */
#include "foundation/downloader/file_downloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/test_backend.h"
#include "engine/crypto/sha256.h"
#include "engine/net/web_request.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/faulty_file_system.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::FileDownloader {
namespace {

namespace fs = std::filesystem;
using glimo::backend::PumpUntil;
using Path = std::optional<std::string>;

class FileDownloaderTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders, and
  // removing the folder first clears leftovers of an earlier run. The log level is lowered to Info
  // because several tests look for messages below Error.
  FileDownloaderTest() : root_(fs::path(::testing::TempDir()) / ("downloader_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Info);
    // The assets path is a process-wide setting, so it is saved here and put back in the
    // destructor.
    saved_assets_ = engine::Application::AssetsPath();
    engine::Application::SetAssetsPath(root_ / "assets");
  }
  ~FileDownloaderTest() override {
    engine::Application::SetAssetsPath(saved_assets_);
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error);
    fs::remove_all(root_);
  }

  Path Await(const engine::Task<Path>& task) {
    // A non-fatal check is used because ASSERT macros cannot be used in a function that returns a
    // value. Result() is therefore read even after a time-out.
    EXPECT_TRUE(PumpUntil(loop_, [&] { return task.IsCompleted(); })) << "the download did not finish";
    return task.Result();
  }
  std::string Url(const std::string& path) const { return backend_.Url(path); }
  // The files in the cache folder, temporary ones included.
  std::vector<fs::path> CacheFiles() const {
    std::vector<fs::path> files;
    // With an error code, a cache folder that does not exist gives an empty list instead of an
    // exception, which is the normal state before a first download.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(downloader_.downloadPath(), error)) files.push_back(entry.path());
    return files;
  }

  fs::path root_;
  fs::path saved_assets_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
  // Declared last, so it is built after the root path it uses and destroyed before the loop and
  // the backend.
  FileDownloader downloader_{nullptr, root_ / "cache"};
};

// The suffix is what must follow the hash in the file name. It comes from the path, so
// "image.png?v=2" gives ".png", and for "pack.json.gz" it is just the last extension.
struct NameCase {
  const char* url;
  const char* suffix;
};

class FileNameTest : public FileDownloaderTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FileNameTest, IsTheUpperCaseHashPlusThePathExtension) {
  const std::string url = GetParam().url;
  const auto path = downloader_.GetFilePath(url);
  ASSERT_TRUE(path);
  EXPECT_EQ(fs::path(*path).parent_path(), root_ / "cache");
  // The hash is taken over the complete URL, query included, while the suffix leaves the query's
  // text out.
  EXPECT_EQ(fs::path(*path).filename().string(), engine::crypto::Sha256HexUpper(url) + GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(Table, FileNameTest,
                         ::testing::Values(NameCase{"https://cdn.example/a/image.png?v=2", ".png"},
                                           NameCase{"https://cdn.example/a/pack.json.gz", ".gz"},
                                           NameCase{"https://cdn.example/a/my%20file.jpg", ".jpg"},
                                           NameCase{"https://cdn.example/a/noext", ""},
                                           NameCase{"https://cdn.example/a/file?v=1.2", "."}));

TEST_F(FileDownloaderTest, AChangedQueryIsAnotherFile) {
  EXPECT_NE(downloader_.GetFilePath("https://h/x.png?v=1"), downloader_.GetFilePath("https://h/x.png?v=2"));
  // This is the well-known SHA-256 test value for "abc", so it pins the algorithm and the
  // upper-case form independently of the engine's own hash function.
  EXPECT_EQ(FileDownloader::ComputeHash("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST_F(FileDownloaderTest, EmptyUrlsAreRefusedWithAnError) {
  EXPECT_FALSE(downloader_.GetFilePath(""));
  EXPECT_FALSE(downloader_.IsDownloaded(""));
  const auto task = downloader_.Download("", nullptr);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.Result());
  // Three calls were made above, and each must log this error exactly once.
  EXPECT_EQ(log_.Messages(engine::LogType::Error),
            std::vector<std::string>(3, "[KVRSDK][FileDownloader]<FileDownloader> URL is null or empty"));
}

TEST_F(FileDownloaderTest, DownloadsOnceThenServesTheCache) {
  const std::string url = Url("/files/a.txt?size=40");
  std::vector<float> progress;
  const auto path = Await(downloader_.Download(url, [&](float p) { progress.push_back(p); }));
  ASSERT_TRUE(path);
  // The line "Contents of a.txt" with its line break has 18 bytes, so 40 bytes are two full lines
  // and the first four bytes of a third.
  EXPECT_EQ(engine::ReadWholeFile(*path), "Contents of a.txt\nContents of a.txt\nCont");
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_TRUE(downloader_.IsDownloaded(url));

  const auto again = downloader_.Download(url, nullptr);
  // The loop is not pumped between the call and this check, so a cached file has to be answered
  // immediately. The hit count below confirms that no second request was sent.
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_EQ(again.Result(), path);
  EXPECT_EQ(backend_.HitCount("/files/a.txt"), 1u);
  // The expected message names the URL without its query, although the query is part of the cache
  // key.
  EXPECT_TRUE(log_.Contains("File `" + Url("/files/a.txt") + "` is cached"));
}

TEST_F(FileDownloaderTest, CallersOfOneUrlShareOneTransfer) {
  // The delay keeps the first transfer running while the second call arrives, so the second must
  // join it and cannot be served from the cache.
  const std::string url = Url("/files/shared.bin?delay_ms=100");
  const auto first = downloader_.Download(url, nullptr);
  const auto second = downloader_.Download(url, nullptr);
  const auto a = Await(first);
  const auto b = Await(second);
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(backend_.HitCount("/files/shared.bin"), 1u);
  EXPECT_TRUE(log_.Contains("File `" + Url("/files/shared.bin") + "` is already being downloaded"));
}

TEST_F(FileDownloaderTest, AFourthDownloadWaitsForASlot) {
  std::vector<engine::Task<Path>> tasks;
  // The delay holds the first three transfers open long enough to observe that the fourth has not
  // begun.
  for (int i = 0; i < 4; ++i)
    tasks.push_back(downloader_.Download(Url("/files/slot" + std::to_string(i) + ".bin?delay_ms=300"), nullptr));
  ASSERT_TRUE(PumpUntil(loop_, [&] {
    return backend_.HitCount("/files/slot0.bin") + backend_.HitCount("/files/slot1.bin") +
               backend_.HitCount("/files/slot2.bin") ==
           3;
  }));
  // Checked as soon as three requests have arrived, while their replies are still delayed. The
  // missing start message shows that the fourth is waiting inside the downloader and not merely
  // slow to reach the backend.
  EXPECT_EQ(backend_.HitCount("/files/slot3.bin"), 0u);
  EXPECT_FALSE(log_.Contains("Starting download `" + Url("/files/slot3.bin") + "`"));
  for (const auto& task : tasks) EXPECT_TRUE(Await(task));
  EXPECT_EQ(backend_.HitCount("/files/slot3.bin"), 1u);
}

TEST_F(FileDownloaderTest, GzipUrlsAreStoredInflated) {
  const auto path = Await(downloader_.Download(Url("/files/pack.json.gz"), nullptr));
  ASSERT_TRUE(path);
  // The name keeps the URL's ".gz" although the stored bytes are already inflated, so readers of
  // the path must not inflate them again.
  EXPECT_TRUE(path->ends_with(".gz"));
  const std::string content = engine::ReadWholeFile(*path);
  EXPECT_EQ(content.size(), 256u);
  EXPECT_TRUE(content.starts_with("Contents of pack.json\nContents of pack.json\n")) << content;
}

TEST_F(FileDownloaderTest, DataThatDoesNotInflateIsNotCached) {
  // The URL ends in ".gz" because of its query, which makes the downloader inflate the body, but
  // the backend sends plain bytes.
  const std::string url = Url("/files/plain.bin?fake=.gz");
  EXPECT_FALSE(Await(downloader_.Download(url, nullptr)));
  EXPECT_TRUE(log_.Contains("Failed to cache file `" + Url("/files/plain.bin") + "` with error: "));
  // The listing includes temporary files, so a partly written one would be noticed too.
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(FileDownloaderTest, BuiltInAssetsAreCopiedWithoutATransfer) {
  fs::create_directories(root_ / "assets/Resources/Packs");
  // The unnamed stream is closed at the end of the statement, so the content is on disk before it
  // is copied. The file has an extension, while the resource address below leaves it out.
  std::ofstream(root_ / "assets/Resources/Packs/pack1.json") << R"({"levels":[1,2]})";
  const auto task = downloader_.Download("resources://Packs/pack1", nullptr);
  ASSERT_TRUE(task.IsCompleted());
  ASSERT_TRUE(task.Result());
  EXPECT_EQ(engine::ReadWholeFile(*task.Result()), R"({"levels":[1,2]})");

  EXPECT_FALSE(Await(downloader_.Download("resources://Packs/missing", nullptr)));
}

// The cache is written through the file seam like every other store.
TEST_F(FileDownloaderTest, CacheFilesGoThroughTheFileSeam) {
  // Created before the download so that the cache's file operations go through it and are
  // recorded.
  engine::testing::FaultyFileSystem files;
  const auto path = Await(downloader_.Download(Url("/files/seam.bin?size=10"), nullptr));
  ASSERT_TRUE(path);
  // Exactly one rename, ending at the final path, shows that the data is first written under
  // another name and appears at the cache path when complete.
  EXPECT_EQ(files.renamed_to(), std::vector<fs::path>{*path});
  EXPECT_EQ(engine::ReadWholeFile(*path), "Contents o");
  EXPECT_TRUE(downloader_.IsDownloaded(Url("/files/seam.bin?size=10")));

  // Makes the next rename fail, which is the last step of storing a file. The download must then
  // report failure and remove its temporary file.
  files.FailNth(engine::testing::FaultyFileSystem::Call::Rename, 1);
  EXPECT_FALSE(Await(downloader_.Download(Url("/files/refused.bin"), nullptr)));
  EXPECT_FALSE(files.Exists(engine::TemporarySiblingOf(*downloader_.GetFilePath(Url("/files/refused.bin")))));
  // The real disk has no cache folder, which proves that no write bypassed the replaced file
  // system.
  EXPECT_FALSE(fs::exists(root_ / "cache"));
}

// A download is written as it arrives, never held whole: every write the
// cache file gets is a bounded piece, for plain and inflated files alike.
class StreamedDownloadTest : public FileDownloaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StreamedDownloadTest, ReachesTheFileInBoundedPieces) {
  constexpr std::size_t kPiece = 64 * 1024;
  // 4 MiB is 64 times the piece limit, so a downloader that collected the whole body before
  // writing would exceed the limit by far.
  constexpr std::size_t kSize = 4 * 1024 * 1024;
  engine::testing::FaultyFileSystem files;
  const auto path = Await(downloader_.Download(Url(std::string("/files/") + GetParam()), nullptr));
  ASSERT_TRUE(path);
  const std::string content = engine::ReadWholeFile(*path);
  EXPECT_EQ(content.size(), kSize);
  EXPECT_TRUE(content.starts_with("Contents of big.bin\n")) << content.substr(0, 40);
  // Guards the upper bound below, which would also hold if no write had been recorded.
  EXPECT_GT(files.largest_write(), 0u);
  EXPECT_LE(files.largest_write(), kPiece);
}

// Inflated are URLs that end in ".gz", query included.
INSTANTIATE_TEST_SUITE_P(Kinds, StreamedDownloadTest,
                         ::testing::Values("big.bin?size=4194304", "big.bin.gz?size=4194304&as=.gz"));

TEST_F(FileDownloaderTest, AFileInflatingPastItsCapIsNotCached) {
  FileDownloaderSettings settings;
  // The limit is inclusive: 100000 inflated bytes are accepted and 100001 are refused. It applies
  // to the size after inflating, not to the bytes transferred.
  settings.MaxInflatedBytes = 100000;
  FileDownloader capped(nullptr, root_ / "cache", settings);
  EXPECT_TRUE(Await(capped.Download(Url("/files/fits.json.gz?size=100000&as=.gz"), nullptr)));
  const std::string url = Url("/files/bomb.json.gz?size=100001&as=.gz");
  EXPECT_FALSE(Await(capped.Download(url, nullptr)));
  EXPECT_TRUE(log_.Contains("Failed to cache file `" + Url("/files/bomb.json.gz") +
                            "` with error: gzip: inflated data is too large"));
  EXPECT_FALSE(capped.IsDownloaded(url));
  EXPECT_FALSE(fs::exists(engine::TemporarySiblingOf(*capped.GetFilePath(url))));
  // The server's reply was fine and the failure came from inflating, so no failed HTTP status is
  // remembered for the URL.
  EXPECT_EQ(capped.FailedStatus(url), std::nullopt);
}

TEST_F(FileDownloaderTest, FailedRepliesGiveNothingLoggedByKind) {
  EXPECT_FALSE(Await(downloader_.Download(Url("/files/x.bin?status=404"), nullptr)));
  const std::string unprocessable = Url("/files/y.bin?status=422");
  EXPECT_FALSE(Await(downloader_.Download(unprocessable, nullptr)));
  const auto errors = log_.Messages(engine::LogType::Error);
  // Two downloads failed but one error is expected: the 422 is logged as an error, while the 404
  // appears in the log at a different level.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Failed to download `" + Url("/files/y.bin") + "` with error: HTTP/1.1 422"),
            std::string::npos);
  EXPECT_TRUE(log_.Contains("Failed to download `" + Url("/files/x.bin") + "` with error: HTTP/1.1 404"));
  EXPECT_TRUE(CacheFiles().empty());
  // The status stays known per URL, so callers can tell a 404 from a lost connection.
  EXPECT_EQ(downloader_.FailedStatus(Url("/files/x.bin?status=404")), 404);
  // The status is stored under the full URL, so it has to be asked for with the same query that
  // was downloaded.
  EXPECT_EQ(downloader_.FailedStatus(unprocessable), 422);
}

TEST_F(FileDownloaderTest, AFailedStatusIsForgottenOnceTheUrlDownloads) {
  // The first request of this URL answers 500, the next one the document.
  const std::string url = Url("/remote-config/document?fail_first=1");
  // Before the first request there is nothing to report, which is also the state a successful
  // download must restore at the end.
  EXPECT_EQ(downloader_.FailedStatus(url), std::nullopt);
  EXPECT_FALSE(Await(downloader_.Download(url, nullptr)));
  EXPECT_EQ(downloader_.FailedStatus(url), 500);
  EXPECT_TRUE(Await(downloader_.Download(url, nullptr)));
  EXPECT_EQ(downloader_.FailedStatus(url), std::nullopt);
}

// Signed download URLs carry their credentials in the query.
TEST_F(FileDownloaderTest, NoLogLineShowsAQuery) {
  // Two recognizable values are searched for separately, so a line that shows just part of the
  // query is caught as well. The three downloads below take different logging paths: a success, a
  // refused status and a body that does not inflate.
  const std::string secret = "token=tok-123&X-Amz-Signature=sig-456";
  EXPECT_TRUE(Await(downloader_.Download(Url("/files/signed.bin?" + secret), nullptr)));
  EXPECT_FALSE(Await(downloader_.Download(Url("/files/refused.bin?status=422&" + secret), nullptr)));
  EXPECT_FALSE(Await(downloader_.Download(Url("/files/plain.bin?" + secret + "&fake=.gz"), nullptr)));
  // The loop below would pass without checking anything if the log were empty.
  ASSERT_FALSE(log_.lines().empty());
  for (const auto& line : log_.Messages()) {
    EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
    EXPECT_EQ(line.find("sig-456"), std::string::npos) << line;
  }
}

// A long transfer is not cut by the engine's total time-out; one that
// receives nothing for the stall time-out is.
TEST_F(FileDownloaderTest, TimesOutOnAStallNotOnALongTransfer) {
  // The default time-out is shared by the whole process, so it is saved and put back. At 0.3 s it
  // would end the 700 ms reply if the downloader relied on it.
  const double saved = engine::WebRequest::DefaultTimeoutSeconds();
  engine::WebRequest::SetDefaultTimeoutSeconds(0.3);
  EXPECT_TRUE(Await(downloader_.Download(Url("/files/long.bin?delay_ms=700"), nullptr)));
  engine::WebRequest::SetDefaultTimeoutSeconds(saved);

  FileDownloaderSettings settings;
  // The reply is held back for 2.5 s, longer than the one second allowed without data, so this
  // transfer has to be ended.
  settings.StallTimeoutSeconds = 1;
  FileDownloader impatient(nullptr, root_ / "cache", settings);
  EXPECT_FALSE(Await(impatient.Download(Url("/files/stalled.bin?delay_ms=2500"), nullptr)));
  EXPECT_TRUE(log_.Contains("Failed to download `" + Url("/files/stalled.bin") + "` with error: Request timeout"));
}

TEST_F(FileDownloaderTest, ADownloadOverItsCapEndsWithAClearError) {
  FileDownloaderSettings settings;
  // A reply of exactly 1000 bytes still passes. Together with a caller's own limit the smaller one
  // counts: 601 bytes fail against 600, and 1001 fail against 1000 although the caller allowed
  // 5000.
  settings.MaxDownloadBytes = 1000;
  FileDownloader capped(nullptr, root_ / "cache", settings);
  EXPECT_TRUE(Await(capped.Download(Url("/files/small.bin?size=1000"), nullptr)));
  EXPECT_FALSE(Await(capped.Download(Url("/files/large.bin?size=5000"), nullptr)));
  EXPECT_TRUE(
      log_.Contains("Failed to download `" + Url("/files/large.bin") + "` with error: Reply larger than 1000 bytes"));
  // A caller's cap below the settings' one holds, and one above does not lift them.
  EXPECT_TRUE(Await(capped.DownloadAtMost(Url("/files/fits.bin?size=600"), 600, nullptr)));
  EXPECT_FALSE(Await(capped.DownloadAtMost(Url("/files/over.bin?size=601"), 600, nullptr)));
  EXPECT_TRUE(
      log_.Contains("Failed to download `" + Url("/files/over.bin") + "` with error: Reply larger than 600 bytes"));
  EXPECT_FALSE(Await(capped.DownloadAtMost(Url("/files/past.bin?size=1001"), 5000, nullptr)));
  for (const char* name : {"over.bin", "past.bin"}) EXPECT_FALSE(capped.IsDownloaded(Url(std::string("/files/") + name)));
}

TEST_F(FileDownloaderTest, ATransferCutShortLeavesNoFileAndFreesItsSlot) {
  // The backend drops the connection before the announced body is complete, so part of the data
  // may already have been written when the transfer fails.
  const std::string url = Url("/files/big.bin?size=200000&drop=1");
  EXPECT_FALSE(Await(downloader_.Download(url, nullptr)));
  EXPECT_TRUE(CacheFiles().empty());
  // The URL is no longer queued: a new call makes a new transfer.
  EXPECT_FALSE(Await(downloader_.Download(url, nullptr)));
  // Two hits show that the failed URL was neither cached nor left registered as a running
  // transfer.
  EXPECT_EQ(backend_.HitCount("/files/big.bin"), 2u);
  std::vector<engine::Task<Path>> others;
  for (int i = 0; i < 3; ++i) others.push_back(downloader_.Download(Url("/files/ok" + std::to_string(i)), nullptr));
  for (const auto& task : others) EXPECT_TRUE(Await(task));
}

TEST_F(FileDownloaderTest, ATransferThatThrowsReleasesEverything) {
  const std::string url = Url("/files/throw.bin?delay_ms=300");
  int calls = 0;
  const auto failing = downloader_.Download(url, [&](float) {
    // Throwing on the second call lets the first report through, so the exception strikes a
    // download that is already reporting progress.
    if (++calls == 2) throw std::runtime_error("progress sink broke");
  });
  // This caller joins the transfer of the first one. It did not supply the throwing callback, so
  // it gets an empty result and not the exception.
  const auto joined = downloader_.Download(url, nullptr);
  // Await is avoided here because it would read the failing task's result and let the exception
  // escape.
  ASSERT_TRUE(PumpUntil(loop_, [&] { return failing.IsCompleted() && joined.IsCompleted(); }));
  EXPECT_THROW((void)failing.Result(), std::runtime_error);
  EXPECT_FALSE(joined.Result());
  EXPECT_TRUE(CacheFiles().empty());
  // The same URL must work again without the callback, which shows that the failed transfer is no
  // longer registered under it.
  EXPECT_TRUE(Await(downloader_.Download(url, nullptr)));
  // A slot leaked by the throw would hold the third of these forever.
  std::vector<engine::Task<Path>> parallel;
  for (int i = 0; i < 3; ++i)
    parallel.push_back(downloader_.Download(Url("/files/after" + std::to_string(i) + ".bin?delay_ms=200"), nullptr));
  for (const auto& task : parallel) EXPECT_TRUE(Await(task));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(backend_.HitCount("/files/after" + std::to_string(i) + ".bin"), 1u);
}

TEST_F(FileDownloaderTest, LocalPathsAreAnsweredAsTheyAre) {
  // The fixture removed this folder and has not recreated it, so it must be made before a file can
  // be written into it.
  fs::create_directories(root_);
  const std::string local = (root_ / "local.txt").string();
  std::ofstream(local) << "x";
  const auto present = downloader_.Download(local, nullptr);
  ASSERT_TRUE(present.IsCompleted());
  // An existing local path is returned unchanged. It is neither copied into the cache nor renamed
  // to a hash.
  EXPECT_EQ(present.Result(), local);
  // A missing local file gives an empty result right away, with no exception and no transfer to
  // wait for.
  const auto missing = downloader_.Download(local + ".none", nullptr);
  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_FALSE(missing.Result());
  EXPECT_TRUE(log_.Contains("File `" + local + ".none` is already a local path, but it does not exist"));
  // A folder is not a file to hand out.
  const auto folder = downloader_.Download(root_.string(), nullptr);
  ASSERT_TRUE(folder.IsCompleted());
  EXPECT_FALSE(folder.Result());
}

}  // namespace
}  // namespace Calmorren::FileDownloader
