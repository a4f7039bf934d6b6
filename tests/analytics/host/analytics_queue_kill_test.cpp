#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "analytics/calmorren_analytics_sink.h"
#include "analytics/host/host_analytics_proxy.h"
#include "analytics/host/host_fakes.h"
#include "backend/identity/identity_fixture.h"
#include "backend/test_backend.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"
#include "foundation/logger_factory.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Analytics {
namespace {

constexpr int kKills = 120;
// A loaded machine starts the senders slowly: more kills until they have
// queued enough to test anything.
constexpr std::size_t kEnoughQueued = 300;
constexpr int kMostKills = 1000;
constexpr int kEventsPerFrame = 5;

constexpr const char* kToken = "tok";
constexpr const char* kSignature = "kill-test-signature";

// One run of the game's analytics over the data folder: the real proxy,
// whose event counter lives in "Analytics/AnalyticsData.json", and the sink
// with its queue file, delivering to `url`.
struct AnalyticsRun {
  explicit AnalyticsRun(const std::string& url)
      : proxy(std::make_shared<HostAnalyticsProxy>(
            appInfo, std::make_shared<testing::FakeDeviceInfo>(),
            [] { return DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc); },
            HostAnalyticsProxy::Sources{
                std::make_shared<Data::PersistentDataSource<HostAnalyticsData>>("Analytics/AnalyticsData.json",
                                                                                HostAnalyticsData{}),
                std::make_shared<Calmorren::Testing::CountingDataSource<AnalyticsRemoteConfig>>(),
                std::make_shared<Calmorren::Testing::CountingDataSource<HostFirebaseConfig>>()},
            std::make_shared<Http::UnityHttpConnection>(url, nullptr, kSignature),
            Logging::LoggerFactory::Default().GetLogger({"Kill"}))),
        sink(std::make_shared<CalmorrenAnalyticsSink>(Logging::LoggerFactory::Default().GetLogger({"Kill"}), proxy)) {
    appInfo->token = kToken;
    sink->Initialize();
  }

  // The event that carries `seq` in its payload.
  void Send(std::int64_t seq) {
    AnalyticsEvent event;
    event.Name = "Level_Progression";
    event.Categories = std::vector<std::string>{"Global"};
    event.Payload.emplace().Add("seq", static_cast<std::int32_t>(seq));
    sink->SendEvent(event);
  }

  void Frame() {
    loop.StepFrame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  engine::PlayerLoop loop;
  std::shared_ptr<testing::FakeAppInfo> appInfo = std::make_shared<testing::FakeAppInfo>();
  std::shared_ptr<HostAnalyticsProxy> proxy;
  std::shared_ptr<CalmorrenAnalyticsSink> sink;
};

// Sends events from `next` on, a few a frame, while the queue is delivered;
// writes each seq to `report` once its event is queued.
[[noreturn]] void SendForever(const std::string& url, std::int64_t next, int report) {
  AnalyticsRun run(url);
  for (;;) {
    for (int i = 0; i < kEventsPerFrame; ++i, ++next) {
      run.Send(next);
      if (::write(report, &next, sizeof next) != sizeof next) ::_exit(3);
    }
    run.Frame();
  }
}

// Delivers what the queue file holds, sending nothing new.
[[noreturn]] void Drain(const std::string& url) {
  AnalyticsRun run(url);
  for (int frame = 0; frame < 30000; ++frame) {
    if (run.sink->Core()->QueuedCount() == 0) ::_exit(0);
    run.Frame();
  }
  ::_exit(4);
}

int Await(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return status;
}

// Each kill lands during delivery to the loopback server, at a random
// moment; events may come twice after a restart, but every event queued
// reaches the server, every id issued comes with its event, and no id is
// issued twice.
TEST(AnalyticsQueueKillTest, NoEventIsLostWhenTheGameIsKilledDuringDelivery) {
  const engine::testing::ScopedDataFolder folder;
  glimo::backend::TestBackend backend;
  backend.game_server().SetSignatureKey(kSignature);
  backend.game_server().Issue(kToken);
  const std::string url = backend.Url("/api/v4/");
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> runMs(30, 200);
  std::set<std::int64_t> queued;
  std::int64_t next = 1;
  for (int kill = 0; kill < kMostKills && (kill < kKills || queued.size() <= kEnoughQueued); ++kill) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      SendForever(url, next, ends[1]);
    }
    ::close(ends[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(runMs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    const int status = Await(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the sender stopped by itself: " << status;
    for (std::int64_t seq; ::read(ends[0], &seq, sizeof seq) == sizeof seq;) {
      queued.insert(seq);
      next = seq + 1;
    }
    ::close(ends[0]);
  }
  const pid_t drain = ::fork();
  ASSERT_GE(drain, 0);
  if (drain == 0) Drain(url);
  const int drained = Await(drain);
  ASSERT_TRUE(WIFEXITED(drained) && WEXITSTATUS(drained) == 0) << "the queue was not delivered: " << drained;

  std::map<std::int64_t, std::set<std::int64_t>> seqsById;
  std::set<std::int64_t> delivered;
  for (const auto& batch : backend.events_log().Batches()) {
    if (batch.status != 200) continue;
    const auto body = nlohmann::json::parse(batch.body);
    for (const auto& record : body["events"]) {
      const std::int64_t seq = record["payload"]["seq"];
      seqsById[record["id"]].insert(seq);
      delivered.insert(seq);
    }
  }
  ASSERT_GT(queued.size(), kEnoughQueued) << "the senders queued too little to test anything";
  for (const std::int64_t seq : queued) EXPECT_TRUE(delivered.contains(seq)) << "event " << seq << " is lost";
  ASSERT_FALSE(seqsById.empty());
  std::int64_t expectedId = 1;
  for (const auto& [id, seqs] : seqsById) {
    EXPECT_EQ(id, expectedId) << "ids " << expectedId << " to " << id - 1 << " were issued but never delivered";
    EXPECT_EQ(seqs.size(), 1u) << "id " << id << " was issued to " << seqs.size() << " events";
    expectedId = id + 1;
  }
}

}  // namespace
}  // namespace Calmorren::Analytics
