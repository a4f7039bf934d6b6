/*
 * Runs the init request of the live-ops client against a local backend that records requests and
 * can be scripted to fail. A typical test builds a client with Make, calls Init, pumps the loop
 * until the returned task completes, then inspects the recorded requests, the user's state and the
 * log. Covered are the request body, the back-off between attempts, the handling of refused
 * triggers, and what is cleared or kept after a reply. Faults and options must be set up before
 * Init, since requests go out as soon as the loop is pumped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>

#include "engine/net/web_request.h"
#include "liveops/core/live_ops_fixture.h"
#include "liveops/core/live_ops_request_creator.h"

namespace Calmorren::LiveOps::testing {
namespace {

using Fault = glimo::backend::LiveOpsRoutes::Fault;
constexpr const char* kInit = "/api/v3/init";

// One request is enough when the first reply is good. Attributes and triggers are sent as empty
// arrays, not left out, when there is nothing to report.
TEST_F(LiveOpsTest, AFreshInstallSendsOneUnsignedInitWithTheCommonBodyAndKeepsTheCatalogue) {
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  const auto sent = Requests(kInit);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].signed_);
  const auto body = Body(sent[0]);
  EXPECT_EQ(body["app_id"], "glimo");
  EXPECT_EQ(body["install_id"], "install-1");
  EXPECT_TRUE(body["app_version"].is_string());
  EXPECT_EQ(body["platform"], "android");
  EXPECT_EQ(body["sdk_version"], "5.2.1");
  EXPECT_EQ(body["utc_offset"], "-05:00:00");
  EXPECT_EQ(body["idfv"], "device-1");
  EXPECT_EQ(body["attributes"], nlohmann::json::array());
  EXPECT_EQ(body["triggers"], nlohmann::json::array());
  ASSERT_TRUE(liveOps->User().Shop());
  EXPECT_EQ(liveOps->User().Shop()->sections.begin()->first, "shop/section/bundles");
  EXPECT_TRUE(log_.Contains("Shop updated"));
}

// A negative offset gets a minus sign and a positive one gets no plus. 330 minutes is 5 hours and
// 30 minutes, written "05:30:00".
TEST(UtcOffsetTextTest, WritesSignedHoursMinutesAndSeconds) {
  EXPECT_EQ(UtcOffsetText(std::chrono::hours(2)), "02:00:00");
  EXPECT_EQ(UtcOffsetText(std::chrono::hours(-5)), "-05:00:00");
  EXPECT_EQ(UtcOffsetText(std::chrono::minutes(330)), "05:30:00");
  EXPECT_EQ(UtcOffsetText(std::chrono::seconds(0)), "00:00:00");
}

// Sets the process's time zone for one scope, as the device's setting would.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The value is copied into a string because setenv may overwrite the memory that getenv points
    // to. The tzset that follows makes the C library take up the new zone.
    if (const char* earlier = std::getenv("TZ")) earlier_ = earlier;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    // If TZ was not set before, it has to be removed again: an empty TZ means UTC, while an unset
    // one means the system's own zone.
    if (earlier_) {
      ::setenv("TZ", earlier_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  // A copy would restore the zone a second time, possibly in the middle of another scope.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  // Empty when TZ was not set at all.
  std::optional<std::string> earlier_;
};

TEST_F(LiveOpsTest, TheInitCarriesTheLocalZonesOffsetFromUtc) {
  struct Case {
    const char* zone;
    const char* expected;
  };
  // In a POSIX TZ string the number is what must be added to local time to get UTC, so its sign is
  // the reverse of the offset sent: "EST5" gives -05:00:00 and "IST-5:30" gives 05:30:00.
  const Case cases[] = {{"EST5", "-05:00:00"}, {"IST-5:30", "05:30:00"}, {"UTC0", "00:00:00"}};
  for (const auto& c : cases) {
    // Declared before the client so that it is destroyed after it, which keeps the zone in force
    // for as long as the client runs.
    const ScopedTimeZone zone(c.zone);
    auto options = Options();
    // With no offset set in the options, the client takes it from the process's time zone.
    options.utcOffset.reset();
    const auto liveOps = Make(std::move(options));
    const auto init = liveOps->Init();
    ASSERT_TRUE(Pump([&] { return init.IsCompleted(); })) << c.zone;
    // The backend still holds the requests of earlier cases, so the last one is the one to check.
    EXPECT_EQ(Body(Requests(kInit).back())["utc_offset"], c.expected) << c.zone;
  }
}

TEST_F(LiveOpsTest, OnAnUnsupportedPlatformInitLogsAtEveryCallSendsNothingAndReturnsAtOnce) {
  auto options = Options();
  options.platformProvider = std::make_shared<PlatformProvider>(Platform::Other);
  const auto liveOps = Make(std::move(options));
  const auto first = liveOps->Init();
  const auto second = liveOps->Init();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  // Gives a request that was merely postponed the time to show up before the list is checked.
  PumpGameSeconds(10);
  EXPECT_TRUE(backend_.live_ops().Requests().empty());
  // One error for each of the two calls: the refusal is not remembered and silenced.
  EXPECT_EQ(log_.Count(engine::LogType::Error), 2u);
  EXPECT_TRUE(log_.Contains("Current build platform (Other) is not supported."));
}

TEST_F(LiveOpsTest, FailedInitAttemptsBackOffByFiveSecondStepsAndTheFourthCarriesItsOwnMoment) {
  // Three scripted faults, a 503, a dropped connection and another 503, leave the fourth request
  // to be answered normally.
  backend_.live_ops().ScriptFaults(kInit, {Fault{0, 503}, Fault{0, 0, /*drop=*/true}, Fault{0, 503}});
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  // A second call during a running init must not start a second series of attempts. The four
  // arrivals counted below prove that, and its task completes along with the first.
  const auto again = liveOps->Init();
  bool added = false;
  const auto arrived = ArrivalsUntil(
      kInit,
      [&] {
        const auto count = Requests(kInit).size();
        // The third request has arrived without these changes, so the fourth is the first that can
        // carry them. The flag keeps the condition, polled many times, from adding them again.
        if (count == 3 && !added) {
          added = true;
          liveOps->SetAttribute("level", 7);
          liveOps->User().AddTrigger("app_open", std::nullopt);
        }
        // Polled throughout: the task may not complete while fewer than four requests have
        // arrived.
        EXPECT_TRUE(count == 4 || !init.IsCompleted());
        return init.IsCompleted();
      },
      0.05);
  ASSERT_TRUE(arrived);
  const std::vector<double>& arrivals = *arrived;
  ASSERT_EQ(arrivals.size(), 4u);
  // Requests at 0, 5, 15 and 30 s: each gap is the pause plus one round
  // trip, which a loaded machine stretches.
  const double pauses[] = {5, 10, 15};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GE(arrivals[i + 1] - arrivals[i], pauses[i] - 0.1) << i;
    EXPECT_LE(arrivals[i + 1] - arrivals[i], pauses[i] + 3.0) << i;
  }
  EXPECT_TRUE(again.IsCompleted());
  const auto fourth = Body(Requests(kInit)[3]);
  EXPECT_EQ(fourth["attributes"][0]["arguments"]["value"], 7);
  EXPECT_EQ(fourth["triggers"][0]["key"], "app_open");
  // Shows that the body is built anew for each attempt, not once when Init is called.
  EXPECT_TRUE(Body(Requests(kInit)[2])["triggers"].empty());
}

// A reply that arrives but cannot be parsed counts as a failure like any other and is followed by
// the first pause of 5 seconds.
TEST_F(LiveOpsTest, AnUnreadableOrFailingReplyIsAFailedAttemptWithTheNormalBackOff) {
  backend_.live_ops().ScriptFaults(kInit, {Fault{0, 0, false, /*malformed=*/true}});
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  const auto arrived = ArrivalsUntil(
      kInit, [&] { return init.IsCompleted(); }, 0.05);
  ASSERT_TRUE(arrived);
  const std::vector<double>& arrivals = *arrived;
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_GE(arrivals[1] - arrivals[0], 4.9);
  EXPECT_LE(arrivals[1] - arrivals[0], 8.0);
  EXPECT_TRUE(log_.Contains("Init reply could not be read"));
  // The raw reply never reaches the log at info level.
  for (const auto& line : log_.Messages(engine::LogType::Log))
    EXPECT_EQ(line.find("shop/section/bundles"), std::string::npos) << line;
}

// Fails on the first reply it sees, as a module that chokes on it would.
class ThrowingOnce final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  void Distribute(const InitResponseWithRequest&) override {
    // The counter goes up before the throw, so the failed call counts too: one failure and one
    // success make the 2 expected below.
    if (calls++ == 0) throw std::runtime_error("module failed");
  }
  int calls = 0;
};

TEST_F(LiveOpsTest, ADistributorThatThrowsMakesAFailedAttemptThatBacksOff) {
  const auto liveOps = Make();
  const auto throwing = std::make_shared<ThrowingOnce>();
  // Has to be in the list before Init so that it sees the first reply.
  liveOps->InitDistributors().push_back(throwing);
  const auto init = liveOps->Init();
  const auto arrived = ArrivalsUntil(
      kInit, [&] { return init.IsCompleted(); }, 0.05);
  ASSERT_TRUE(arrived);
  const std::vector<double>& arrivals = *arrived;
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_GE(arrivals[1] - arrivals[0], 4.9);
  EXPECT_EQ(throwing->calls, 2);
  EXPECT_TRUE(log_.Contains("module failed"));
  // An exception during distribution must not leave the token taken.
  EXPECT_TRUE(liveOps->InitRequestHandler().Token()->Free());
}

// The request with both triggers is refused without saying which one is to blame, so the first is
// tried alone. Refused twice in that form, it is set aside, and the fourth request carries the
// remaining trigger and completes the init.
TEST_F(LiveOpsTest, AnInitRefusedForATriggerIsolatesItSetsItAsideAndCompletesWithTheRest) {
  backend_.live_ops().RefuseTrigger("poison");
  const auto liveOps = Make();
  const auto poison = liveOps->User().AddTrigger("poison", std::nullopt);
  const auto after = liveOps->User().AddTrigger("after", std::nullopt);
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }, 0.05));

  const auto sent = Requests(kInit);
  ASSERT_EQ(sent.size(), 4u);
  const auto keys = [&](std::size_t i) {
    std::vector<std::string> found;
    const auto body = Body(sent[i]);
    for (const auto& trigger : body["triggers"]) found.push_back(trigger["key"]);
    return found;
  };
  EXPECT_THAT(keys(0), ::testing::ElementsAre("poison", "after"));
  // Refused alone twice before it is set aside.
  EXPECT_THAT(keys(1), ::testing::ElementsAre("poison"));
  EXPECT_THAT(keys(2), ::testing::ElementsAre("poison"));
  EXPECT_THAT(keys(3), ::testing::ElementsAre("after"));
  EXPECT_TRUE(after.Task().IsCompleted());
  // The task of a trigger that was set aside stays incomplete, so a caller waiting for it is not
  // told that it was delivered.
  EXPECT_FALSE(poison.Task().IsCompleted());
  // The stored queue is empty as well, so a restart would not bring "poison" back.
  EXPECT_EQ(QueueFile(), nlohmann::json::array());
  EXPECT_TRUE(log_.Contains(R"(Trigger "poison" refused by the server; set aside)"));
}

TEST_F(LiveOpsTest, AnInitRefusedWithoutTriggersSetsNothingAsideAndBacksOff) {
  backend_.live_ops().ScriptFaults(kInit, {Fault{0, 422}});
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  const auto arrived = ArrivalsUntil(
      kInit,
      [&] {
        // The first request has been recorded by now and carried no triggers. The check for an
        // empty queue makes this run once; after the second request empties the queue, the count
        // is 2 and it does not run again.
        if (Requests(kInit).size() == 1 && liveOps->User().TriggerQueue().empty()) {
          liveOps->User().AddTrigger("a", std::nullopt);
          liveOps->User().AddTrigger("b", std::nullopt);
        }
        return init.IsCompleted();
      },
      0.05);
  ASSERT_TRUE(arrived);
  ASSERT_EQ(arrived->size(), 2u);
  EXPECT_GE((*arrived)[1] - (*arrived)[0], 4.9);
  // Nothing was isolated: the next attempt carries the whole queue.
  EXPECT_EQ(Body(Requests(kInit)[1])["triggers"].size(), 2u);
  EXPECT_TRUE(liveOps->User().TriggerQueue().empty());
  EXPECT_FALSE(log_.Contains("set aside"));
}

TEST_F(LiveOpsTest, OfflineTheInitRetriesQuietlyOnACappedScheduleAndNeverCompletes) {
  LiveOpsOptions options = Options();
  options.config.UseServer(std::nullopt);
  const auto liveOps = Make(std::move(options));
  const auto init = liveOps->Init();
  // When each attempt failed: an offline attempt fails within its frame.
  std::vector<double> failedAt;
  // Ten minutes of loop time, long enough to get past the growing pauses and see several at the
  // cap.
  const double end = loop_.time().time() + 600;
  Pump(
      [&] {
        // Without a server the backend has no requests to count, so the attempts are found through
        // their log lines. Each new line gets the loop's current time, which makes the times as
        // coarse as the pump's step.
        const auto failures = std::count_if(log_.lines().begin(), log_.lines().end(), [](const auto& line) {
          return line.message.find("Init request failed with status 0") != std::string::npos;
        });
        while (failedAt.size() < static_cast<std::size_t>(failures)) failedAt.push_back(loop_.time().time());
        return loop_.time().time() >= end;
      },
      0.5);
  EXPECT_FALSE(init.IsCompleted());
  // Being offline is an expected state, so its retries may not appear at error level.
  EXPECT_EQ(log_.Count(engine::LogType::Error), 0u);
  // 5 + 10 + ... + 55 s, then one a minute, the cap holding in the loop.
  ASSERT_GE(failedAt.size(), 14u);
  // The pause before failure i is 5 * i seconds, at most 60: 5 for the first retry, 55 for the
  // eleventh and 60 from the twelfth on. The first eleven add up to 330 seconds, and four more of
  // 60 fit into the 600, so about 16 failures are due; the assertion above asks for 14 to leave
  // some slack.
  for (std::size_t i = 1; i < failedAt.size(); ++i) {
    const double pause = std::min(5.0 * static_cast<double>(i), 60.0);
    EXPECT_GE(failedAt[i] - failedAt[i - 1], pause - 1e-6) << i;
    EXPECT_LE(failedAt[i] - failedAt[i - 1], pause + 1.0) << i;
  }
}

// Status 0 alone says nothing: the line gives the transport's reason.
TEST_F(LiveOpsTest, AFailedInitSaysWhyItFailed) {
  const struct {
    const char* name;
    // A function and not a plain string, so that the reply or fault is set up when its case runs.
    std::function<std::string()> server;  // the URL used
    const char* reason;
  } cases[] = {
      {"an answer over the reply cap",
       [this] {
         // A catalogue of a hundred thousand items, one byte over.
         const auto cap = engine::WebRequest::DefaultMaxBodyBytes();
         // The padding alone is as long as the limit, so the JSON around it takes the reply past
         // it.
         backend_.live_ops().ReplyWith(kInit, R"({"catalog":{"pad":")" + std::string(cap, 'x') + R"("}})");
         return backend_.BaseUrl();
       },
       "Init request failed with status 0: Reply larger than 16777216 bytes"},
      {"no server listening", [] { return std::string("http://127.0.0.1:9"); },
       "Init request failed with status 0: Failed to connect"},
      {"an error status",
       [this] {
         backend_.live_ops().ScriptFaults(kInit, {Fault{0, 503}});
         return backend_.BaseUrl();
       },
       "Init request failed with status 503: HTTP/1.1 503"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    const auto liveOps = Make(Options(c.server()));
    const auto init = liveOps->Init();
    // Waits for the failure line and not for the task, which would go on retrying after it.
    ASSERT_TRUE(Pump([&] { return log_.Contains("Init request failed"); }));
    EXPECT_TRUE(log_.Contains(c.reason)) << log_.Messages().back();
  }
}

// Nothing is sent, so the server has seen neither the attribute nor the trigger, and both have to
// stay for a later init. The log gives the length of the raw answer instead of its text.
TEST_F(LiveOpsTest, ARawInitAnswerIsDistributedWithoutTheServerClearsNothingAndIsNeverLoggedWhole) {
  const auto liveOps = Make();
  liveOps->SetAttribute("level", 3);
  liveOps->User().AddTrigger("queued", std::nullopt);
  const std::string raw = R"({"catalog":{"sections":{"shop/section/raw-secret":{"items":[]}}}})";
  const auto init = liveOps->InitWithRawInitResponse(raw);
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  EXPECT_TRUE(backend_.live_ops().Requests().empty());
  ASSERT_TRUE(liveOps->User().Shop());
  EXPECT_EQ(liveOps->User().Shop()->sections.begin()->first, "shop/section/raw-secret");
  EXPECT_EQ(liveOps->User().Attributes(), nlohmann::json::parse(R"({"level":3})"));
  EXPECT_EQ(liveOps->User().TriggerQueue().size(), 1u);
  EXPECT_TRUE(log_.Contains("RawInitResponse set: " + std::to_string(raw.size()) + " characters"));
  for (const auto& line : log_.Messages(engine::LogType::Log))
    EXPECT_EQ(line.find("raw-secret"), std::string::npos) << line;
}

// The inner block is the first run of the app. Its client is destroyed at the closing brace, so
// the second client can know just what was stored.
TEST_F(LiveOpsTest, AttributesClearOnlyWhenUnchangedAndQueuedTriggersSurviveARestart) {
  backend_.live_ops().ScriptFaults(kInit, {Fault{400, 0}});
  {
    const auto liveOps = Make();
    liveOps->SetAttribute("stays", 5);
    liveOps->SetAttribute("goes", 5);
    const auto init = liveOps->Init();
    // Waits until the request, which carries the value 5 for both attributes, has reached the
    // backend. The small step leaves time to change one before the reply is handled.
    ASSERT_TRUE(Pump([&] { return !Requests(kInit).empty(); }, 0.01));
    liveOps->SetAttribute("stays", 6);  // while the reply is on its way
    ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
    // On the reply an attribute is cleared if it still has the value that was sent. "goes" is
    // still 5 and is removed; "stays" was sent as 5 but is now 6, and clearing it would lose the
    // change.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LiveOpsUser::kAttributesPrefsKey), R"({"stays":6})");
    // Added after the init has completed, so they stay queued for the next run.
    for (const char* name : {"a", "b", "c"}) liveOps->User().AddTrigger(name, std::nullopt);
  }
  EXPECT_EQ(QueueFile()[2], nlohmann::json::parse(R"({"key":"c","arguments":null})"));
  const auto restarted = Make();
  ASSERT_EQ(restarted->User().TriggerRequestQueue().size(), 3u);
  // Taken from the restored queue: its task completes once the new client's init has delivered the
  // trigger.
  const auto pending = restarted->User().TriggerRequestQueue()[0];
  const auto init = restarted->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  const auto body = Body(Requests(kInit).back());
  ASSERT_EQ(body["triggers"].size(), 3u);
  EXPECT_EQ(body["triggers"][0]["key"], "a");
  EXPECT_EQ(body["attributes"][0]["key"], "stays");
  EXPECT_TRUE(pending.Task().IsCompleted());
  EXPECT_EQ(QueueFile(), nlohmann::json::array());
}

// The three questions asked before Init wait for the first reply, a 503, and are all answered
// false by it. The one asked after that failure is answered by the second attempt, which succeeds.
// The question about previous access still gives false at the end, despite that success.
TEST_F(LiveOpsTest, TheServerAccessMonitorKnowsTheFirstAndTheNextReply) {
  backend_.live_ops().ScriptFaults(kInit, {Fault{0, 503}});
  const auto liveOps = Make();
  const auto monitor = liveOps->ServerAccessMonitor();
  const auto first = monitor->CheckPreviousServerAccessAsync();
  const auto next = monitor->CheckServerAccessAsync();
  const auto alsoNext = monitor->CheckServerAccessAsync();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return next.IsCompleted(); }));
  EXPECT_FALSE(first.Result());
  EXPECT_FALSE(next.Result());
  EXPECT_FALSE(alsoNext.Result());
  const auto afterFailure = monitor->CheckServerAccessAsync();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  EXPECT_TRUE(afterFailure.Result());
  EXPECT_FALSE(monitor->CheckPreviousServerAccessAsync().Result());
}

// Services are found by their type, so the second int replaces the first, with a warning. Asking
// for an unregistered type gives a null pointer and a log line, not an exception.
TEST_F(LiveOpsTest, TheServiceLocatorWarnsOnOverwriteAndReportsMissingServices) {
  const auto liveOps = Make();
  auto& locator = liveOps->Locator();
  locator.RegisterService(std::make_shared<int>(1));
  locator.RegisterService(std::make_shared<int>(2));
  EXPECT_EQ(*locator.GetService<int>(), 2);
  EXPECT_TRUE(log_.Contains("is already registered. Overwriting."));
  EXPECT_EQ(locator.GetService<double>(), nullptr);
  EXPECT_TRUE(log_.Contains("is not registered."));
  locator.RegisterService(std::shared_ptr<long>());
  EXPECT_TRUE(log_.Contains("Trying to register null service."));
  // Never registered by this test: the client puts its own monitor into the locator.
  EXPECT_NE(locator.GetService<IServerAccessMonitor>(), nullptr);
}

TEST_F(LiveOpsTest, AnAppLinkIsLoggedAndRelayedToWhoeverListens) {
  const auto liveOps = Make();
  liveOps->AppLinkInvoker().Invoke("glimo://nobody");
  std::vector<std::string> links;
  // The subscription begins after the first link, which is logged but not kept for later
  // listeners, so just the second one is heard.
  const engine::Subscription heard(liveOps->AppLinkInvoked, [&](const std::string& link) { links.push_back(link); });
  liveOps->AppLinkInvoker().Invoke("glimo://shop");
  EXPECT_EQ(links, std::vector<std::string>{"glimo://shop"});
  EXPECT_TRUE(log_.Contains(R"(AppLink invoked "glimo://nobody")"));
  EXPECT_TRUE(log_.Contains(R"(AppLink invoked "glimo://shop")"));
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
