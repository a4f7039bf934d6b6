/*
 * Runs an external config loader against a loopback HTTP server and checks what it stores, reports
 * and keeps. The fixture puts small telemetry files on the server, a test asks the loader for a
 * url, and the frame loop is pumped until the returned task completes. The outcome is then read
 * from the loader's record and accepted url, the server's request counts, the log and the
 * listener's calls. Loaders made within one test share the fixture's downloader and data folder,
 * so a second loader stands for a later run. The closing tests check retry delays and default urls
 * without a server.
 */
#include "backend/remoteconfig/external_config_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "backend/remoteconfig/external_config_loader_factory.h"
#include "engine/prefs/atomic_file.h"
#include "loopback_fixture.h"
#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;
using glimo::backend::PumpUntil;

// The rates 0.25 here and 0.5 in t2.json tell which file a record came from. Both are exact in
// binary, so the tests can compare floats for equality.
const std::string kTelemetryFile = R"({"enabled":true,"activation_rate":0.25})";

class ExternalConfigLoaderTest : public ::testing::Test, public ProviderFixture<> {
 protected:
  ExternalConfigLoaderTest() {
    // Registered on the factory, not on a loader, so the calls of loaders made later by MakeLoader
    // end up in listener_->calls.
    loaderFactory_->RegisterAnalyticsEventListener(listener_);
    loopback_.Put("/remote-config/files/t.json", kTelemetryFile);
    loopback_.Put("/remote-config/files/t2.json", R"({"enabled":false,"activation_rate":0.5})");
    // Well-formed JSON with a string where a boolean belongs, so it downloads normally and fails
    // at conversion.
    loopback_.Put("/remote-config/files/bad.json", R"({"enabled":"yes"})");
  }

  std::unique_ptr<IExternalConfigLoader> MakeLoader() {
    // Find returns null for an unregistered type, so the dereference relies on TelemetryConfig
    // being in the registry.
    return loaderFactory_->Create(*registry_->Find(ConfigType::Of<TelemetryConfig>()));
  }
  static ConfigInfo Info(const std::string& url) { return ConfigInfo{url}; }

  // Runs frames of frameSeconds until the task completes or the 20 second limit passes. A timeout
  // records a test failure and yields Cancelled, which avoids asking an unfinished task for its
  // result.
  DownloadResult Await(const engine::Task<DownloadResult>& task, double frameSeconds = 0.05) {
    EXPECT_TRUE(PumpUntil(
        loop_, [&] { return task.IsCompleted(); }, std::chrono::seconds(20), frameSeconds));
    return task.IsCompleted() ? task.Result() : DownloadResult::Cancelled;
  }
  // Returns -1 for a missing record, a value none of the test files contains. The cast is
  // unchecked, so the record must come from a TelemetryConfig loader.
  static float Rate(const ConfigRecord& record) {
    return record ? static_cast<const TelemetryConfig*>(record.get())->_activationRate : -1.0f;
  }

  // The base fixture is constructed first, so loop_ already exists here. backend_ refers into
  // loopback_ and has to stay declared after it.
  LoopbackFixture loopback_{loop_};
  glimo::backend::TestBackend& backend_ = loopback_.backend_;
};

TEST_F(ExternalConfigLoaderTest, RetriesAfterOneThenTwoSecondsOfFrameTimeThenStoresTheFileAndItsUrl) {
  // The key given here is also the name of the file read from RemoteConfigInfo further down.
  registry_->Register<TelemetryConfig>("telemetry");
  auto loader = MakeLoader();
  const std::string path = "/remote-config/files/t.json";
  // The query makes the server fail the first two requests, so the third succeeds: three requests
  // and two reported failures. Request counts go by the path without the query, while the stored
  // url keeps it.
  const std::string url = backend_.Url(path) + "?fail_first=2";
  const engine::Task<DownloadResult> download = loader->Download(Info(url));

  // Game time of every request the server saw and of every failure reported.
  std::vector<double> requests;
  std::vector<double> failures;
  double now = 0;
  constexpr double kFrame = 0.01;
  ASSERT_TRUE(PumpUntil(
      loop_,
      [&] {
        // Compares running totals with what was already noted and adds at most one time per call.
        // The clock is the sum of kFrame steps, so it relies on this predicate running once per
        // frame and does not depend on real time.
        if (loopback_.Gets(path) > requests.size()) requests.push_back(now);
        if (listener_->calls.size() > failures.size()) failures.push_back(now);
        now += kFrame;
        return download.IsCompleted();
      },
      std::chrono::seconds(20), kFrame));
  EXPECT_EQ(download.Result(), DownloadResult::DataUpdated);
  ASSERT_EQ(requests.size(), 3u);
  ASSERT_EQ(failures.size(), 2u);
  // Sampling once a frame can shift a time by one step, so the lower bound is 1.0 - 0.01 = 0.99.
  // The upper bound leaves 0.4 seconds of frame time for the request to reach the server.
  EXPECT_GE(requests[1] - failures[0], 1.0 - kFrame);
  EXPECT_LT(requests[1] - failures[0], 1.4);
  EXPECT_GE(requests[2] - failures[1], 2.0 - kFrame);
  EXPECT_LT(requests[2] - failures[1], 2.4);
  EXPECT_EQ(Rate(loader->Get()), 0.25f);
  EXPECT_EQ(engine::ReadWholeFile(folder_.path() / "RemoteConfigInfo" / "telemetry"),
            "{\n  \"url\": \"" + url + "\"\n}");
  // Each failed attempt is reported once.
  EXPECT_EQ(listener_->calls,
            std::vector<std::string>(2, "load failed remote " + ConfigType::Of<TelemetryConfig>().FullName() +
                                            " downloading failed " + url));

  // The stored url is not fetched again while its file is cached.
  EXPECT_EQ(Await(loader->Download(Info(url))), DownloadResult::NoDataChanges);
  EXPECT_EQ(loopback_.Gets(path), 3u);
  // A later run serves the record from the download cache.
  auto restarted = MakeLoader();
  EXPECT_EQ(Rate(restarted->Get()), 0.25f);
}

TEST_F(ExternalConfigLoaderTest, AnAppliedDocumentPointingAtAFileRaisesTheTypeOnceItIsDownloaded) {
  auto provider = MakeProvider();
  provider->Initialize();
  RemoteConfigDataSource<TelemetryConfig> telemetry(provider, std::nullopt);
  int updates = 0;
  // An update without a value adds 100, so a total of 1 proves a single update that carried a
  // record.
  const engine::Subscription counting(
      telemetry.Updated(), std::function<void(const std::optional<TelemetryConfig>&)>(
                               [&](const std::optional<TelemetryConfig>& value) { updates += value ? 1 : 100; }));
  const std::string url = backend_.Url("/remote-config/files/t.json");
  // The localizations entry is there because that record is required; a document without it is
  // rejected and its telemetry url would not be used.
  const std::string document = R"({"configs":{"localizations":{"url":"u"}},"telemetry":{"url":")" + url + R"("}})";
  provider->HandleFetchedConfig(document);
  provider->ApplyFetchedConfig();
  ASSERT_TRUE(PumpUntil(loop_, [&] { return updates > 0; }));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(telemetry.Load().Result->_activationRate, 0.25f);

  // The same url again: no request, and the forced apply still tells readers.
  provider->HandleFetchedConfig(document);
  provider->ApplyFetchedConfig();
  // No frame runs between the apply and this check, so the second update is raised inside
  // ApplyFetchedConfig itself.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(loopback_.Gets("/remote-config/files/t.json"), 1u);
}

TEST_F(ExternalConfigLoaderTest, TwoRequestsForOneNewUrlMakeOneDownload) {
  auto loader = MakeLoader();
  // The delay keeps the first transfer running when the second request for the same url arrives.
  const std::string url = backend_.Url("/remote-config/files/t.json") + "?delay_ms=200";
  const engine::Task<DownloadResult> first = loader->Download(Info(url));
  const engine::Task<DownloadResult> second = loader->Download(Info(url));
  EXPECT_EQ(Await(first), DownloadResult::DataUpdated);
  EXPECT_EQ(Await(second), DownloadResult::DataUpdated);
  EXPECT_EQ(loopback_.Gets("/remote-config/files/t.json"), 1u);
  EXPECT_TRUE(log_.Contains("Already downloading " + ConfigType::Of<TelemetryConfig>().FullName() + " from " + url +
                            ", waiting for completion"));
}

TEST_F(ExternalConfigLoaderTest, ANewUrlCancelsTheRunningDownload) {
  auto loader = MakeLoader();
  const std::string slow = backend_.Url("/remote-config/files/t.json") + "?delay_ms=2000";
  const std::string other = backend_.Url("/remote-config/files/t2.json");
  const engine::Task<DownloadResult> a = loader->Download(Info(slow));
  const engine::Task<DownloadResult> b = loader->Download(Info(other));
  // The loop has not been pumped since the second Download call, so the first task must have been
  // completed within that call.
  ASSERT_TRUE(a.IsCompleted()) << "A ends as soon as B is asked for";
  EXPECT_EQ(a.Result(), DownloadResult::Cancelled);
  EXPECT_EQ(Await(b), DownloadResult::DataUpdated);
  EXPECT_EQ(Rate(loader->Get()), 0.5f);
  EXPECT_EQ(loader->CurrentConfigInfo()._url, other);
  EXPECT_TRUE(log_.Contains("Cancelling previous download of " + ConfigType::Of<TelemetryConfig>().FullName() +
                            " from " + slow + ". Starting new one from " + other));
  // A's transfer still ends in the download cache; wait for it so nothing is in flight at the end.
  EXPECT_TRUE(PumpUntil(loop_, [&] { return downloader_->IsDownloaded(slow); }));
  EXPECT_EQ(Rate(loader->Get()), 0.5f) << "the cancelled file does not replace the record";
}

TEST_F(ExternalConfigLoaderTest, AStoredUrlWhoseCachedFileIsGoneIsDownloadedAgain) {
  auto loader = MakeLoader();
  const std::string url = backend_.Url("/remote-config/files/t.json");
  ASSERT_EQ(Await(loader->Download(Info(url))), DownloadResult::DataUpdated);
  // Deletes the cached file but leaves the stored url, so the next loader knows a url that has no
  // data behind it. It must then have no record and must not answer NoDataChanges for that url.
  std::filesystem::remove(*downloader_->GetFilePath(url));

  auto restarted = MakeLoader();
  EXPECT_EQ(restarted->Get(), nullptr);
  EXPECT_EQ(Await(restarted->Download(Info(url))), DownloadResult::DataUpdated);
  EXPECT_EQ(loopback_.Gets("/remote-config/files/t.json"), 2u);
  EXPECT_EQ(Rate(restarted->Get()), 0.25f);
}

TEST_F(ExternalConfigLoaderTest, APermanentClientErrorEndsTheRetries) {
  auto loader = MakeLoader();
  // Nothing was put at this path, so the server answers 404. A single request shows that no retry
  // followed.
  const std::string url = backend_.Url("/remote-config/files/missing.json");
  EXPECT_EQ(Await(loader->Download(Info(url))), DownloadResult::DownloadFailed);
  EXPECT_EQ(loopback_.Gets("/remote-config/files/missing.json"), 1u);
  EXPECT_TRUE(log_.Contains("the server answered 404"));
  // The url was not accepted, so the next apply tries it again.
  EXPECT_NE(loader->CurrentConfigInfo()._url, url);
}

struct RejectedFile {
  const char* name;
  const char* path;
  DownloadResult result;
  // Text expected straight after the type's full name. It is compared as a prefix, so a row can
  // leave out the parser's own wording.
  const char* message;
};

class RejectedFileTest : public ExternalConfigLoaderTest, public ::testing::WithParamInterface<RejectedFile> {};

TEST_P(RejectedFileTest, KeepsTheEarlierRecordAndUrl) {
  auto loader = MakeLoader();
  const std::string good = backend_.Url("/remote-config/files/t.json");
  ASSERT_EQ(Await(loader->Download(Info(good))), DownloadResult::DataUpdated);
  // Drops whatever the good download reported, so the size check below counts calls for the
  // rejected file alone.
  listener_->calls.clear();

  const std::string url = backend_.Url(GetParam().path);
  EXPECT_EQ(Await(loader->Download(Info(url))), GetParam().result);
  EXPECT_EQ(Rate(loader->Get()), 0.25f);
  EXPECT_EQ(loader->CurrentConfigInfo()._url, good);
  ASSERT_EQ(listener_->calls.size(), 1u);
  EXPECT_TRUE(listener_->calls[0].starts_with(std::string("validation failed remote ") +
                                              ConfigType::Of<TelemetryConfig>().FullName() + GetParam().message))
      << listener_->calls[0];
}

// WrongType is served intact and fails on its content. Malformed asks for the valid t2.json and
// lets the query spoil the answer, so its expected message stops before the parser's details.
INSTANTIATE_TEST_SUITE_P(Table, RejectedFileTest,
                         ::testing::Values(RejectedFile{"WrongType", "/remote-config/files/bad.json",
                                                        DownloadResult::ValidationFailed,
                                                        " deserialization failed: enabled: expected a boolean"},
                                           RejectedFile{"Malformed", "/remote-config/files/t2.json?malformed=1",
                                                        DownloadResult::ValidationFailed, " deserialization failed: "}),
                         [](const auto& info) { return std::string(info.param.name); });

// The delay in seconds equals the attempt number up to a ceiling of 120: attempt 5 waits 5
// seconds, and attempt 121 is held at 120.
TEST(ExternalConfigRetryTest, WaitsOneSecondMoreEachTimeUpToTwoMinutes) {
  EXPECT_EQ(ExternalConfigRetry::DelaySeconds(1), 1.0);
  EXPECT_EQ(ExternalConfigRetry::DelaySeconds(5), 5.0);
  EXPECT_EQ(ExternalConfigRetry::DelaySeconds(120), 120.0);
  EXPECT_EQ(ExternalConfigRetry::DelaySeconds(121), 120.0);
  EXPECT_EQ(ExternalConfigRetry::DelaySeconds(100000), 120.0);
  for (const int permanent : {400, 403, 404, 410}) EXPECT_TRUE(ExternalConfigRetry::IsPermanentFailure(permanent));
  // 408 and 429 lie in the 4xx range but must stay retryable, so permanence cannot be decided by a
  // plain 400 to 499 check.
  for (const int transient : {0, 200, 408, 429, 500, 503})
    EXPECT_FALSE(ExternalConfigRetry::IsPermanentFailure(transient));
}

// The part of the key before the dot is dropped, so configs.chapter_set gives chapter_set. A key
// without a dot is used whole, and an empty key leaves just the folder prefix.
TEST(ExternalConfigLoaderFactoryTest, TheDefaultUrlIsTheBuiltInCopyOfTheKeysLastSegment) {
  EXPECT_EQ(ExternalConfigLoaderFactory::DefaultConfigInfo("telemetry")._url, "resources://BuiltInConfigs/telemetry");
  EXPECT_EQ(ExternalConfigLoaderFactory::DefaultConfigInfo("configs.chapter_set")._url,
            "resources://BuiltInConfigs/chapter_set");
  EXPECT_EQ(ExternalConfigLoaderFactory::DefaultConfigInfo("")._url, "resources://BuiltInConfigs/");
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
