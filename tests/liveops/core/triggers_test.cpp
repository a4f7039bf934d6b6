/*
 * Runs triggers end to end against a scripted backend: they are pushed through the facade, kept in
 * a queue file, sent in campaigns requests and completed once the server has taken them. The tests
 * pump the player loop until a condition holds, then compare the requests that arrived, the queue
 * file and the log. Campaigns requests go out only after init, so the tests that count them wait
 * for init first or show the trigger being held back. Retry pauses are checked both as a plain
 * table and as observed between requests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "liveops/core/live_ops_fixture.h"
#include "liveops/core/live_ops_triggers.h"

namespace Calmorren::LiveOps::testing {
namespace {

using Fault = glimo::backend::LiveOpsRoutes::Fault;
constexpr const char* kInit = "/api/v3/init";
constexpr const char* kCampaigns = "/api/v3/campaigns";

// Lists the trigger keys of one request body in sending order. The body must contain "triggers",
// because indexing a const json object with a missing key does not insert it.
std::vector<std::string> Keys(const nlohmann::json& body) {
  std::vector<std::string> keys;
  for (const auto& trigger : body["triggers"]) keys.push_back(trigger["key"]);
  return keys;
}

TEST_F(LiveOpsTest, ATriggerPushedDuringInitWaitsForItAndGoesWithTheNextCampaignsRequest) {
  // The scripted fault keeps init in flight, so that the push below happens before init has
  // completed.
  backend_.live_ops().ScriptFaults(kInit, {Fault{500, 0}});
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return !Requests(kInit).empty(); }, 0.01));
  const auto pushed = liveOps->Trigger("level_won", Json{{"level", 4}});
  EXPECT_TRUE(Requests(kCampaigns).empty());

  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }, 0.01));
  // This is the moment between the end of init and the campaigns reply: the trigger is already on
  // disk, but its task must stay open until the server has taken it.
  EXPECT_EQ(QueueFile()[0]["key"], "level_won");
  EXPECT_FALSE(pushed.Task().IsCompleted());
  EXPECT_EQ(Make()->User().TriggerQueue().front().Key, "level_won");  // a fresh facade reloads it

  ASSERT_TRUE(Pump([&] { return pushed.Task().IsCompleted(); }));
  EXPECT_TRUE(pushed.Task().Result());
  const auto campaigns = Requests(kCampaigns);
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(Body(campaigns[0])["triggers"][0], nlohmann::json::parse(R"({"key":"level_won","arguments":{"level":4}})"));
  // Init went out before the push, so it cannot carry the trigger. empty() holds for a null value
  // as well as for an empty array.
  EXPECT_TRUE(Body(Requests(kInit)[0])["triggers"].empty());
}

TEST_F(LiveOpsTest, ReceivedCreativesAreReportedWithTheCreativeReceivedTriggerInTheNextPass) {
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  const auto opened = liveOps->Trigger("app_open", std::nullopt);
  // The reply to the first request brings creatives, which queue a trigger of their own and cause
  // the second request. The queue is checked too, because a request is counted when it arrives,
  // before its reply has emptied the queue.
  ASSERT_TRUE(Pump([&] { return Requests(kCampaigns).size() == 2 && liveOps->User().TriggerQueue().empty(); }));
  EXPECT_TRUE(log_.Contains("Creative models received(3)"));
  // A trigger pushed without arguments is sent with an empty object, not with null.
  EXPECT_EQ(Body(Requests(kCampaigns)[0])["triggers"][0]["arguments"], nlohmann::json::object());
  EXPECT_EQ(Body(Requests(kCampaigns)[1])["triggers"],
            nlohmann::json::parse(R"([{"key":"creative_received","arguments":{"ids":[3,5,8]}}])"));
  EXPECT_TRUE(log_.Contains(R"(Trigger "creative_received" -> {"ids":[3,5,8]})"));
}

TEST_F(LiveOpsTest, TwoInvokesOfTheCampaignsHandlerInOneFrameSendOneRequest) {
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  const auto handler = liveOps->Locator().GetService<TriggerRequestHandler>();
  handler->Invoke();
  handler->Invoke();
  ASSERT_TRUE(Pump([&] { return handler->Token()->Free(); }));
  // The token is free once the first pass ends; the extra seconds give a wrongly remembered second
  // call time to show up as another request.
  PumpGameSeconds(5);
  const auto sent = Requests(kCampaigns);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Body(sent[0])["triggers"], nlohmann::json::array());
}

TEST_F(LiveOpsTest, EachTriggerIsQueuedUnderItsWireNameAndArgumentKeys) {
  const auto liveOps = Make();
  const CreativeActionTrigger action(7, "buy_button");
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so a position narrowed to int
  // would not come out as written. The claim's id below tests the same.
  const SequentialOfferCreativeActionTrigger step(7, "road", 4000000000u, 1, 3);
  const CreativeDismissedTrigger dismissed(12);
  const CreativesReceivedTrigger received({3, 5, 8});
  const PiggyOptInTrigger optIn(9);
  const PiggyBreakSuccessTrigger broken(9);
  const CatalogProductClaimTrigger claim(4000000001u);
  for (const ILiveOpsTrigger* trigger :
       std::vector<const ILiveOpsTrigger*>{&action, &step, &dismissed, &received, &optIn, &broken, &claim})
    liveOps->User().AddTrigger(*trigger);
  EXPECT_EQ(QueueFile(), nlohmann::json::parse(R"([
    {"key":"creative_action","arguments":{"id":7,"layout_internal_name":"buy_button"}},
    {"key":"creative_action","arguments":{"id":7,"layout_internal_name":"road",
                                          "position":4000000000,"index":1,"iteration":3}},
    {"key":"creative_dismissed","arguments":{"id":12}},
    {"key":"creative_received","arguments":{"ids":[3,5,8]}},
    {"key":"piggy_opt_in","arguments":{"id":9}},
    {"key":"piggy_break_success","arguments":{"id":9}},
    {"key":"catalog_product_claim","arguments":{"catalog_product_id":4000000001}}
  ])"));
}

TEST_F(LiveOpsTest, FailedCampaignsPassesBackOffWithACapAndFreeTheTokenWhileWaiting) {
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  // Eight scripted failures are used up one per request, so the ninth request is the first to
  // succeed and nine arrivals are expected in all.
  backend_.live_ops().ScriptFaults(kCampaigns, std::vector<Fault>(8, Fault{0, 503}));
  const auto first = liveOps->User().AddTrigger("a", std::nullopt);
  const auto second = liveOps->Trigger("b", std::nullopt);
  const auto handler = liveOps->Locator().GetService<TriggerRequestHandler>();
  std::vector<double> arrivals;
  // When each failed pass gave its token back: the pause runs from there.
  std::vector<double> freedAt;
  // Only a change from busy to free is recorded, which gives one entry per pass however many steps
  // the token then stays free.
  bool wasFree = handler->Token()->Free();
  bool tokenFreeWhileWaiting = false;
  ASSERT_TRUE(Pump(
      [&] {
        // Arrivals and releases are both sampled once per step, so either may be noted up to a
        // step late; the tolerances in the comparison below absorb that.
        const double now = loop_.time().time();
        while (arrivals.size() < Requests(kCampaigns).size()) arrivals.push_back(now);
        const bool free = handler->Token()->Free();
        if (free && !wasFree) freedAt.push_back(now);
        wasFree = free;
        // Looks at the time around the third request only, while the triggers are still queued: a
        // token seen free then was given back before the retry, not held through the pause.
        if (!liveOps->User().TriggerQueue().empty() && arrivals.size() == 3)
          tokenFreeWhileWaiting = tokenFreeWhileWaiting || free;
        return second.Task().IsCompleted();
      },
      0.05));
  EXPECT_TRUE(first.Task().IsCompleted());
  ASSERT_EQ(arrivals.size(), 9u);
  // At least eight, because the loop may or may not see the ninth, successful pass release its
  // token before the second trigger's task ends it.
  ASSERT_GE(freedAt.size(), 8u);
  // The cap holds in the loop: the last two pauses are a minute, not more.
  const double pauses[] = {1, 2, 4, 8, 16, 32, 60, 60};
  // Pause i runs from the release after request i to the arrival of request i + 1. At i = 6
  // doubling would give 64 seconds, so the expected 60 shows the cap.
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_GE(arrivals[i + 1] - freedAt[i], pauses[i] - 0.1) << i;
    EXPECT_LE(arrivals[i + 1] - freedAt[i], pauses[i] + 1.0) << i;
  }
  // Failed passes neither drop nor reorder triggers: all nine requests carry both, in the order
  // they were pushed.
  for (const auto& request : Requests(kCampaigns)) EXPECT_THAT(Keys(Body(request)), ::testing::ElementsAre("a", "b"));
  EXPECT_TRUE(tokenFreeWhileWaiting);
}

TEST(RetryScheduleTest, PausesGrowByTheirRuleAndStopAtTheCap) {
  struct Case {
    const RetrySchedule& schedule;
    std::int64_t failures;
    std::int64_t expectedMs;
  };
  // Init pauses grow by 5 seconds per failure, so 3 failures give 15000 ms and 12 just reach the
  // cap. Campaigns pauses double: 4 failures give 1000 * 2^3 = 8000 ms, while 7 would give 64000
  // and are cut to 60000. The very large counts check that the cap still holds where plain
  // doubling would overflow 64 bits.
  const Case cases[] = {
      {kInitRetrySchedule, 0, 0},
      {kInitRetrySchedule, 1, 5000},
      {kInitRetrySchedule, 3, 15000},
      {kInitRetrySchedule, 12, 60000},
      {kInitRetrySchedule, 1000000, 60000},
      {kCampaignsRetrySchedule, 1, 1000},
      {kCampaignsRetrySchedule, 4, 8000},
      {kCampaignsRetrySchedule, 7, 60000},
      {kCampaignsRetrySchedule, 64, 60000},
      {kRepeatingLoadRetrySchedule, 1, 1000},
      {kRepeatingLoadRetrySchedule, 3, 4000},
      {kRepeatingLoadRetrySchedule, 1000, 60000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.schedule.DelayAfter(c.failures).count(), c.expectedMs) << c.failures;
  }
}

TEST_F(LiveOpsTest, APoisonTriggerIsSetAsideAndTheOthersStillGoOut) {
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  backend_.live_ops().RefuseTrigger("poison");
  const auto before = liveOps->Trigger("before", std::nullopt);
  const auto poison = liveOps->Trigger("poison", std::nullopt);
  const auto after = liveOps->Trigger("after", std::nullopt);
  // Long enough in game time for the shared refusals, the pauses between them and the sends of the
  // poison trigger on its own.
  PumpGameSeconds(600, 1.0);

  EXPECT_TRUE(before.Task().IsCompleted());
  EXPECT_TRUE(after.Task().IsCompleted());
  // Setting a trigger aside empties the queue but does not complete its task, so a caller waiting
  // on it is not told that the server took it.
  EXPECT_FALSE(poison.Task().IsCompleted());
  EXPECT_TRUE(liveOps->User().TriggerQueue().empty());
  EXPECT_EQ(QueueFile(), nlohmann::json::array());
  EXPECT_TRUE(log_.Contains(R"(Trigger "poison" refused by the server; set aside)"));
  const auto setAside =
      nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "LiveOps" / "set_aside_triggers.json"));
  ASSERT_EQ(setAside.size(), 1u);
  EXPECT_EQ(setAside[0]["key"], "poison");
  const auto sent = Requests(kCampaigns);
  EXPECT_LE(sent.size(), 8u);
  std::size_t refused = 0;
  for (const auto& request : sent) refused += request.status == 422;
  // With the others, then twice alone.
  EXPECT_LE(refused, 4u);
  // Refused for the rest of the run: later triggers are not held back.
  const auto later = liveOps->Trigger("later", std::nullopt);
  ASSERT_TRUE(Pump([&] { return later.Task().IsCompleted(); }));
}

// A catalogue claim alone in the queue, its campaigns requests failing:
// a timeout, throttling, a server error or no answer is no refusal, and a
// refusal once alone is not yet enough; the claim is kept and reaches the
// server when the failures end.
TEST_F(LiveOpsTest, ALoneClaimIsKeptThroughTransientFailuresAndASingleRefusal) {
  const struct {
    const char* name;
    std::vector<Fault> faults;
  } cases[] = {
      {"request timeout", {Fault{0, 408}, Fault{0, 408}, Fault{0, 408}}},
      {"too many requests", {Fault{0, 429}, Fault{0, 429}, Fault{0, 429}}},
      {"server error", {Fault{0, 500}, Fault{0, 503}, Fault{0, 500}}},
      {"no answer", {Fault{0, 0, true}, Fault{0, 0, true}, Fault{0, 0, true}}},
      {"refused once alone", {Fault{0, 400}}},
  };
  const auto liveOps = Make();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  // The cases share one facade and one log that is not cleared, so each must end with its claim
  // delivered and the queue empty before the next begins. A claim set aside in an early case would
  // also fail the log check in the later ones.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.live_ops().ScriptFaults(kCampaigns, c.faults);
    const auto claim = liveOps->Trigger(CatalogProductClaimTrigger(101));
    ASSERT_TRUE(Pump([&] { return claim.Task().IsCompleted(); }));
    EXPECT_TRUE(claim.Task().Result());
    EXPECT_FALSE(log_.Contains("set aside"));
    EXPECT_TRUE(liveOps->User().TriggerQueue().empty());
  }
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
