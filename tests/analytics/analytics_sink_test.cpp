/*
 * Runs the analytics sink against a test backend and checks how events are queued, stored,
 * batched, retried and dropped. An event sent to the sink becomes a record in memory and in a
 * queue file under the test's data folder. Once a token exists, a send loop posts the records
 * through the fake proxy, which passes them to the poster and the backend unless a test replaces
 * its `send`. Delays are run off by stepping the player loop in frames of 1/60 second. Tests
 * compare the queue in memory, the file, and the batches and replies at the backend.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <numeric>

#include "analytics/analytics_events_poster.h"
#include "analytics/binary_queue.h"
#include "analytics/calmorren_analytics_sink.h"
#include "analytics/fake_analytics_proxy.h"
#include "backend/test_backend.h"
#include "engine/async/completion_source.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/unity_http_connection.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Analytics {
namespace {

using ::testing::ElementsAre;
using testing::FakeAnalyticsProxy;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kKey = "sink-test-signature";

// The record the sink makes of Event(i), as the backend must see it.
std::string ExpectedRecord(int id, int i) {
  return R"({"id":)" + std::to_string(id) +
         R"(,"name":"Level_Progression","game_type":null,"screen_name":"Lobby",)"
         R"("argument_type":null,"argument_value":null,"subgame":null,"payload":{"index":)" +
         std::to_string(i) + R"(},"created_at":"2026-03-01T12:00:00.0000000Z","app_version":")" +
         engine::Application::Version() + R"(","offline":false,"session_id":)" + std::to_string(i % 7) + "}";
}

// Ids start at 1 and event numbers at 0, so the record with id 51 holds index 50 and session_id 50
// % 7 = 1. The token is inserted unescaped, so this suits plain tokens only.
std::string ExpectedBody(const std::string& token, int firstId, int count) {
  std::string body = R"({ "wifi" : true, "token" : ")" + token + R"(", "events" : [)";
  for (int i = 0; i < count; ++i) body += (i ? ", " : "") + ExpectedRecord(firstId + i, firstId + i - 1);
  return body + "] }";
}

class AnalyticsSinkTest : public ::testing::Test {
 protected:
  AnalyticsSinkTest() {
    backend_.game_server().SetSignatureKey(kKey);
    for (const char* token : {"tok", R"(a"b\c)"}) backend_.game_server().Issue(token);
    proxy_->send = [this](std::string body) { return PostCounting(std::move(body)); };
    // Some tests look for lines below Error level. The factory is shared by the whole process, so
    // the destructor sets Error again for the tests that follow.
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Verbose);
  }
  ~AnalyticsSinkTest() override { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error); }

  // Adds the status once the backend has answered, so replies_.size() tells a test how many
  // attempts are complete, not how many were started.
  engine::Task<int> PostCounting(std::string body) {
    const int status = co_await poster_.Post(std::move(body));
    replies_.push_back(status);
    co_return status;
  }

  // Level_Progression number i, with a Data "session_number" of i % 7.
  static AnalyticsEvent Event(int i) {
    AnalyticsEvent e;
    e.Name = "Level_Progression";
    e.Categories = std::vector<std::string>{"Global"};
    e.Data.Add("screen_name", std::string("Lobby"));
    e.Data.Add("session_number", i % 7);
    e.Payload.emplace().Add("index", i);
    return e;
  }

  // Initialize loads what the queue file holds, so a second sink in the same folder takes over the
  // records of the first.
  std::shared_ptr<CalmorrenAnalyticsSink> StartSink() {
    auto sink = std::make_shared<CalmorrenAnalyticsSink>(
        Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Analytics"}), proxy_);
    sink->Initialize();
    return sink;
  }
  void SendEvents(IAnalyticsSink& sink, int from, int to) {
    for (int i = from; i < to; ++i) {
      auto e = Event(i);
      sink.SendEvent(e);
    }
  }
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return glimo::backend::PumpUntil(loop_, done, timeout, kFrame);
  }
  [[nodiscard]] std::int64_t StoredCount() const {
    // Opens the file through a queue of its own, so the count is what a new run would find and not
    // what the sink has in memory.
    BinaryQueue queue(folder_.path() / AnalyticsSinkCore::kQueueFileName);
    EXPECT_TRUE(queue.Initialize().Ok());
    return queue.elementCount();
  }
  std::vector<glimo::backend::EventsLogRoute::Batch> Batches() { return backend_.events_log().Batches(); }
  static std::size_t RecordsIn(const glimo::backend::EventsLogRoute::Batch& batch) {
    return nlohmann::json::parse(batch.body)["events"].size();
  }

  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
  // Asks backend_ for its address while being built, so it must be declared after it. The backend
  // is given the same signature key in the constructor.
  AnalyticsEventsPoster poster_{std::make_shared<Http::UnityHttpConnection>(backend_.Url("/api/v4/"), nullptr, kKey)};
  std::shared_ptr<FakeAnalyticsProxy> proxy_ = std::make_shared<FakeAnalyticsProxy>();
  std::vector<int> replies_;
};

TEST_F(AnalyticsSinkTest, QueuedEventsGoOutInBatchesOfFiftyOnceTheTokenExists) {
  const auto sink = StartSink();
  EXPECT_TRUE(log_.Contains("[KVRSDK][Analytics] Loaded 0 events to queue"));
  SendEvents(*sink, 0, 120);
  loop_.StepFrames(120, kFrame);
  // Two seconds of frames pass without a token: nothing is posted, but the records are already in
  // the file.
  EXPECT_EQ(backend_.HitCount("/api/v4/events/log"), 0u);
  EXPECT_EQ(StoredCount(), 120);

  proxy_->GiveToken("tok");
  ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0; }));
  const auto batches = Batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].body, ExpectedBody("tok", 1, 50));
  EXPECT_EQ(batches[1].body, ExpectedBody("tok", 51, 50));
  EXPECT_EQ(batches[2].body, ExpectedBody("tok", 101, 20));
  EXPECT_EQ(StoredCount(), 0);
  // The number of the last id given out, kept in the proxy's data and not in the sink.
  EXPECT_EQ(proxy_->analyticsData.EventCounter, 120);
  EXPECT_TRUE(log_.Contains("Sending 50 events to server"));
  EXPECT_TRUE(log_.Contains("Sending 20 events to server"));
  EXPECT_TRUE(log_.Contains("Saving 120 event queue took"));
  EXPECT_TRUE(log_.Contains(R"(Event "Level_Progression" offline: False)"));
  EXPECT_TRUE(log_.Contains(R"(Payload: {"index":119})"));
  EXPECT_FALSE(sink->Core()->SendLoopActive());
}

TEST_F(AnalyticsSinkTest, AFailedBatchIsSentAgainAfterThirtySecondsUntilAccepted) {
  backend_.events_log().ScriptStatuses({500, 408, 204});
  proxy_->GiveToken("tok");
  const auto sink = StartSink();
  SendEvents(*sink, 0, 3);
  ASSERT_TRUE(PumpUntil([&] { return replies_.size() == 1; }));
  for (const int expected : {2, 3}) {
    // 29 seconds of frames, one short of the retry delay: no new batch may appear, and the failed
    // records must still be in the file.
    loop_.StepFrames(29 * 60, kFrame);
    EXPECT_EQ(Batches().size(), static_cast<std::size_t>(expected - 1)) << "re-sent too early";
    EXPECT_EQ(StoredCount(), 3);
    ASSERT_TRUE(PumpUntil([&] { return replies_.size() == static_cast<std::size_t>(expected); }));
  }
  EXPECT_THAT(replies_, ElementsAre(500, 408, 204));
  const auto batches = Batches();
  EXPECT_EQ(RecordsIn(batches[0]), 1u);  // the first event went alone; the others joined the retries
  EXPECT_EQ(RecordsIn(batches[1]), 3u);
  // A retry sends the same records under the same ids, so the body does not change.
  EXPECT_EQ(batches[1].body, batches[2].body);
  EXPECT_EQ(sink->Core()->QueuedCount(), 0u);
  EXPECT_EQ(StoredCount(), 0);
}

TEST_F(AnalyticsSinkTest, ABatchTheBackendRefusesForGoodIsDroppedWithAnError) {
  // 422 is final, unlike the 500 and 408 of the test above: the batch leaves the queue and counts
  // as dropped, and the next event is sent normally.
  backend_.events_log().ScriptStatuses({422});
  proxy_->GiveToken("tok");
  const auto sink = StartSink();
  SendEvents(*sink, 0, 1);
  ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0; }));
  EXPECT_TRUE(log_.Contains("The analytics backend refused 1 events with status 422; they are dropped"));
  EXPECT_EQ(sink->Core()->DroppedCount(), 1);
  EXPECT_EQ(StoredCount(), 0);
  SendEvents(*sink, 1, 2);
  ASSERT_TRUE(PumpUntil([&] { return replies_.size() == 2; }));
  EXPECT_EQ(replies_[1], 200);
}

// The backend refuses an empty token; that can mend itself, so it is retried.
TEST_F(AnalyticsSinkTest, ABatchWithoutATokenIsKeptForTheRetry) {
  proxy_->GiveToken("");
  const auto sink = StartSink();
  SendEvents(*sink, 0, 1);
  ASSERT_TRUE(PumpUntil([&] { return replies_.size() == 1; }));
  EXPECT_EQ(replies_[0], 401);
  EXPECT_EQ(sink->Core()->QueuedCount(), 1u);
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(sink->Core()->DroppedCount(), 0);
  // The waiting retry is not told of this; it succeeds only because the token is read anew for the
  // next attempt.
  proxy_->token = "tok";
  ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0; }, std::chrono::seconds(20)));
  EXPECT_THAT(replies_, ElementsAre(401, 200));
}

// The first sink is destroyed while its loop waits for a token, the second while it waits to
// retry. Only the second made a post, hence the single hit, and both records remain stored for a
// later run.
TEST_F(AnalyticsSinkTest, ALoopOutlivingItsSinkEndsQuietly) {
  backend_.events_log().ScriptStatuses({500});
  auto waitingForToken = StartSink();
  SendEvents(*waitingForToken, 0, 1);
  waitingForToken.reset();
  proxy_->GiveToken("tok");

  auto retrying = StartSink();
  SendEvents(*retrying, 1, 2);
  ASSERT_TRUE(PumpUntil([&] { return replies_.size() == 1; }));
  retrying.reset();
  // One second past the retry delay, so a loop still alive would have posted again.
  loop_.StepFrames(31 * 60, kFrame);
  EXPECT_EQ(backend_.HitCount("/api/v4/events/log"), 1u);
  EXPECT_EQ(StoredCount(), 2);
}

TEST_F(AnalyticsSinkTest, TheLoopWaitsForTheTokenAndThenTheBatchingDelay) {
  proxy_->config.AnalyticsBatchingDelay = 2000;
  const auto sink = StartSink();
  SendEvents(*sink, 0, 2);
  loop_.StepFrames(600, kFrame);
  proxy_->GiveToken("tok");
  // The delay runs from the token, not from the events: after ten seconds without one, 110 frames
  // are about 1.83 seconds, still short of 2000 ms.
  loop_.StepFrames(110, kFrame);
  EXPECT_EQ(backend_.HitCount("/api/v4/events/log"), 0u);
  ASSERT_TRUE(PumpUntil([&] { return replies_.size() == 1; }));
  EXPECT_EQ(RecordsIn(Batches()[0]), 2u);
}

TEST_F(AnalyticsSinkTest, BannerImpressionsWaitForTheNextEvent) {
  proxy_->GiveToken("tok");
  const auto sink = StartSink();
  AnalyticsEvent banner;
  banner.Name = "Ad_Impression_Banner";
  banner.Payload.emplace();
  // A banner impression is queued but does not start the send loop.
  sink->SendEvent(banner);
  sink->SendEvent(banner);
  loop_.StepFrames(60, kFrame);
  EXPECT_EQ(backend_.HitCount("/api/v4/events/log"), 0u);
  SendEvents(*sink, 0, 1);
  ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0; }));
  const auto records = nlohmann::json::parse(Batches()[0].body)["events"];
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["name"], "Ad_Impression_Banner");
  // The empty payload and the absent screen name are written as null, the absent session number as
  // 0.
  EXPECT_TRUE(records[0]["payload"].is_null());
  EXPECT_TRUE(records[0]["screen_name"].is_null());
  EXPECT_EQ(records[0]["session_id"], 0);
}

TEST_F(AnalyticsSinkTest, StoredRecordsAreSentAtStartBeforeAnyNewEvent) {
  {
    const auto firstRun = StartSink();
    SendEvents(*firstRun, 0, 7);
  }
  const AnalyticsData stored = proxy_->analyticsData;
  proxy_ = std::make_shared<FakeAnalyticsProxy>();  // the run ends
  proxy_->send = [this](std::string body) { return PostCounting(std::move(body)); };
  // Carries the id counter into the new run, so that the new event gets id 8 and not 1 again.
  proxy_->analyticsData = stored;
  proxy_->token = "tok";  // known from the last run, before the handshake completes

  const auto sink = StartSink();
  EXPECT_TRUE(log_.Contains("Loaded 7 events to queue"));
  SendEvents(*sink, 7, 8);
  ASSERT_TRUE(PumpUntil([&] { return Batches().size() == 1; }));
  // Only the seven stored records go out on the old token; the new event waits for the handshake,
  // which GiveToken stands for.
  EXPECT_EQ(Batches()[0].body, ExpectedBody("tok", 1, 7));
  proxy_->GiveToken("tok");
  ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0; }));
  EXPECT_EQ(Batches().back().body, ExpectedBody("tok", 8, 1));
}

TEST_F(AnalyticsSinkTest, TheTokenIsWrittenAsAJsonString) {
  proxy_->GiveToken(R"(a"b\c)");
  const auto sink = StartSink();
  SendEvents(*sink, 0, 1);
  ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0; }));
  ASSERT_EQ(Batches().size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(Batches()[0].body)["token"], R"(a"b\c)");
}

// One good record precedes the broken one, yet nothing is loaded: a single bad record sets the
// whole file aside, byte for byte, and a new queue begins.
TEST_F(AnalyticsSinkTest, ACorruptQueueFileIsKeptAsideWithAnErrorLineAndANewOneStarted) {
  const auto path = folder_.path() / AnalyticsSinkCore::kQueueFileName;
  {
    BinaryQueue queue(path);
    EXPECT_TRUE(queue.Initialize().Ok());
    EXPECT_TRUE(queue.Add(Stat{R"({"id":1})"}.ToQueueElement()).Ok());
    EXPECT_TRUE(queue.Add(std::string("\x01\x05{\"id\"", 7)).Ok());  // a text cut short
  }
  const std::string corrupt = engine::ReadWholeFile(path);
  const auto sink = StartSink();
  EXPECT_TRUE(log_.Contains("Loaded 0 events to queue"));
  // += adds the text to the file name itself, where /= would make a path below it.
  const auto aside = std::filesystem::path(path) += ".unreadable";
  EXPECT_EQ(engine::ReadWholeFile(aside), corrupt);
  ASSERT_EQ(log_.Messages(engine::LogType::Error).size(), 1u);
  EXPECT_NE(log_.Messages(engine::LogType::Error)[0].find(aside.string()), std::string::npos);
  EXPECT_TRUE(sink->Core()->HasFileQueue());
  EXPECT_EQ(StoredCount(), 0);
  SendEvents(*sink, 0, 1);
  EXPECT_EQ(StoredCount(), 1);
}

TEST_F(AnalyticsSinkTest, AQueueFileThatCannotBeMadeIsAnErrorLineAndEventsGoOutFromMemory) {
  // A file where the queue's folder belongs.
  const auto blocker = folder_.path() / "blocker";
  engine::WriteFileAtomically(blocker, "");
  const auto core = std::make_shared<AnalyticsSinkCore>(
      Logging::LoggerFactory::Default().GetLogger({"KVRSDK", "Analytics"}), proxy_, blocker / "queue");
  core->Initialize();
  EXPECT_FALSE(core->HasFileQueue());
  ASSERT_EQ(log_.Messages(engine::LogType::Error).size(), 1u);
  EXPECT_TRUE(log_.Contains("kept in memory only"));
  // With no token yet the three events gather in memory and leave as one batch, with ids from 1 as
  // usual.
  for (int i = 0; i < 3; ++i) {
    const AnalyticsEvent e = Event(i);
    core->SendEvent(e).Forget();
  }
  proxy_->GiveToken("tok");
  ASSERT_TRUE(PumpUntil([&] { return core->QueuedCount() == 0; }));
  EXPECT_EQ(Batches().back().body, ExpectedBody("tok", 1, 3));
}

// Past the file-size limit the queue file cannot grow: the run goes on
// with the queue in memory, after an error line.
TEST_F(AnalyticsSinkTest, AFailedQueueWriteIsAnErrorLineAndTheQueueGoesOnInMemory) {
  const auto sink = StartSink();
  ASSERT_TRUE(sink->Core()->HasFileQueue());
  // The limit holds for a whole process and its hard part cannot be raised again without
  // privilege, so a child takes it on.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Unless ignored, this signal would kill the child at the limit; ignored, the write fails and
    // the sink can react.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200'000, 200'000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Twenty records of 10 KB outgrow the first data area of 100 KB.
    for (int i = 0; i < 20; ++i) {
      AnalyticsEvent e = Event(i);
      // Twenty fillers of 10,000 bytes make 200,000 alone, so with the rest of the records the
      // file would have to pass the limit.
      e.Payload->Add("filler", std::string(10'000, 'x'));
      sink->SendEvent(e);
    }
    const auto& core = *sink->Core();
    // One error line, though the queue goes on taking events after the failed write. The verdict
    // travels as the exit code, since test results of a forked child do not reach the parent.
    const bool reported = log_.Count(engine::LogType::Error) == 1 && log_.Contains("cannot be written");
    ::_exit(core.QueuedCount() == 20 && !core.HasFileQueue() && reported ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "no error line, or the queue in memory did not go on";
}

TEST_F(AnalyticsSinkTest, AFullQueueDropsItsOldestRecords) {
  const auto sink = StartSink();
  for (int i = 0; i < 30; ++i) {
    AnalyticsEvent e = Event(i);
    e.Payload->Add("filler", std::string(200'000, 'x'));
    sink->SendEvent(e);
  }
  AnalyticsEvent huge = Event(99);
  huge.Payload->Add("filler", std::string(300'000, 'x'));
  // This record is refused for its own size and counted as dropped too, which gives 31 in all.
  sink->SendEvent(huge);
  const auto& core = *sink->Core();
  EXPECT_EQ(core.QueuedCount() + static_cast<std::size_t>(core.DroppedCount()), 31u);
  EXPECT_LT(core.QueuedCount(), 30u);
  EXPECT_EQ(StoredCount(), static_cast<std::int64_t>(core.QueuedCount()));
  EXPECT_TRUE(log_.Contains("is too large to queue; dropped"));
  const auto queued = static_cast<int>(core.QueuedCount());
  proxy_->GiveToken("tok");
  ASSERT_TRUE(PumpUntil([&] { return core.QueuedCount() == 0; }));
  // The newest records survive: with 20 left of 30, the first to be sent would have index 10.
  EXPECT_EQ(nlohmann::json::parse(Batches()[0].body)["events"][0]["payload"]["index"], 30 - queued);
}

std::size_t LinesWith(const engine::LogCapture& log, std::string_view fragment) {
  const auto messages = log.Messages(engine::LogType::Error);
  return static_cast<std::size_t>(std::ranges::count_if(
      messages, [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

// Offline past the cap every new event drops one: the dropping is said
// once, and its count when the queue drains, or else when the game quits.
TEST_F(AnalyticsSinkTest, AFullQueueSaysSoOnceAndWritesItsCountWhenItDrainsOrTheGameQuits) {
  for (const bool drains : {true, false}) {
    SCOPED_TRACE(drains ? "drained" : "quit");
    log_.Clear();
    // A folder for each pass, so that the second starts from an empty queue.
    const engine::testing::ScopedDataFolder folder;
    auto sink = StartSink();
    const auto overflow = [&](int from) {
      for (int i = from; i < from + 40; ++i) {
        AnalyticsEvent e = Event(i);
        e.Payload->Add("filler", std::string(200'000, 'x'));
        sink->SendEvent(e);
      }
    };
    overflow(0);
    const std::int64_t dropped = sink->Core()->DroppedCount();
    ASSERT_GT(dropped, 10);
    EXPECT_EQ(LinesWith(log_, "Analytics queue is full"), 1u);
    EXPECT_EQ(LinesWith(log_, "dropped its"), 0u);
    if (drains) {
      proxy_->GiveToken("tok");
      ASSERT_TRUE(PumpUntil([&] { return sink->Core()->QueuedCount() == 0 && !sink->Core()->SendLoopActive(); }));
    } else {
      // Destroying the sink stands for quitting: the count is written then, without the queue
      // having drained.
      sink.reset();
    }
    EXPECT_EQ(LinesWith(log_, "Analytics queue was full: dropped its " + std::to_string(dropped) + " oldest events"),
              1u);
    if (!drains) continue;
    // A later overflow is said again, with its own count.
    proxy_->GiveToken("");
    // The backend refuses an empty token, so no accepted batch empties the queue while it
    // overflows.
    overflow(100);
    EXPECT_EQ(LinesWith(log_, "Analytics queue is full"), 2u);
  }
}

// The overflow drops records of the batch in flight: once that batch is
// accepted, only what is left of it leaves the queue.
TEST_F(AnalyticsSinkTest, AnOverflowWhileABatchIsInFlightKeepsEveryUnsentRecord) {
  engine::TaskCompletionSource<int> reply;
  std::vector<std::string> posts;
  proxy_->send = [&](std::string body) {
    posts.push_back(std::move(body));
    // The first post stays open until the test answers it, which holds its batch in flight; later
    // posts succeed at once.
    return posts.size() == 1 ? reply.GetTask() : engine::Task<int>::FromResult(200);
  };
  const auto sink = StartSink();
  const auto& core = *sink->Core();
  const auto sendLarge = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      AnalyticsEvent e = Event(i);
      e.Payload->Add("filler", std::string(200'000, 'x'));
      sink->SendEvent(e);
    }
  };
  sendLarge(0, 10);
  proxy_->GiveToken("tok");
  loop_.StepFrames(2, kFrame);
  ASSERT_EQ(posts.size(), 1u);
  ASSERT_EQ(nlohmann::json::parse(posts[0])["events"].size(), 10u);

  sendLarge(10, 25);  // more than the queue holds: the oldest, in flight, go
  const auto dropped = core.DroppedCount();
  ASSERT_GT(dropped, 0);
  // Fewer than ten drops means they all fall within the batch in flight.
  ASSERT_LT(dropped, 10);
  reply.TrySetResult(200);
  loop_.StepFrames(2, kFrame);

  // If 4 were dropped, only 6 records of the first batch are left to remove. Taking away ten would
  // also remove indexes 10 to 13, which were not sent yet.
  ASSERT_EQ(posts.size(), 2u);
  const auto second = nlohmann::json::parse(posts[1]);
  std::vector<int> resent;
  for (const auto& record : second["events"]) resent.push_back(record["payload"]["index"]);
  std::vector<int> unsent(15);
  std::iota(unsent.begin(), unsent.end(), 10);
  EXPECT_EQ(resent, unsent);
  EXPECT_EQ(core.DroppedCount(), dropped);
  EXPECT_EQ(core.QueuedCount(), 0u);
  EXPECT_EQ(StoredCount(), 0);
}

}  // namespace
}  // namespace Calmorren::Analytics
