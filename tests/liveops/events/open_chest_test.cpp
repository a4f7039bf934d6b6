/*
 * Checks how chests are sent to the server: their order, how calls are gathered into requests, and
 * how a repeated call retries. Each test scripts the backend, calls OpenChest and pumps frames,
 * then reads the bodies that arrived. The second argument of OpenChest decides whether a failure
 * is final or the same chests are sent again until data comes or the game quits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

// Keeps the order of the body, since the tests compare it with the order in which the chests were
// earned.
std::vector<std::string> Jwts(const nlohmann::json& body) {
  std::vector<std::string> jwts;
  for (const auto& chest : body["chests"]) jwts.push_back(chest["chest_jwt"]);
  return jwts;
}

class OpenChestTest : public EventsTest {
 protected:
  // Members are initialised in the order of their declaration, so liveOps_ must stay above
  // module_, which refers to a module obtained from it. Init isn't called here; tests that need it
  // start it themselves.
  OpenChestTest() : liveOps_(MakeWithEvents()), module_(*liveOps_->OpenChestModule()) {}
  std::unique_ptr<LiveOps> liveOps_;
  IOpenChestModule& module_;
};

TEST_F(OpenChestTest, ChestsGoMostRecentFirstWithTheCommonMembersAndWithoutWaitingForInit) {
  // Holds the init reply back without an error status, so init is still running when the chests
  // are answered.
  backend_.live_ops().ScriptFaults(kInit, {Fault{2000, 0}});
  const auto init = liveOps_->Init();
  const auto opened = module_.OpenChest({{"jwt-a", 1}, {"jwt-b", 2}, {"jwt-c", 3}}, false);
  const auto events = Await(opened, 0.01);
  EXPECT_FALSE(init.IsCompleted());
  ASSERT_TRUE(events && events->events);
  EXPECT_EQ(events->events->at(0).Id, 7);
  const auto sent = Requests(kOpenChests);
  ASSERT_EQ(sent.size(), 1u);
  const auto body = Body(sent[0]);
  // The chests were passed in with times 1, 2 and 3 and go out by falling time: c, b, a.
  EXPECT_THAT(Jwts(body), ::testing::ElementsAre("jwt-c", "jwt-b", "jwt-a"));
  EXPECT_EQ(body["chests"][0], (nlohmann::json{{"chest_jwt", "jwt-c"}, {"earned_at", 3}}));
  for (const char* member : {"app_id", "install_id", "platform", "sdk_version", "utc_offset", "idfv", "attributes"})
    EXPECT_TRUE(body.contains(member)) << member;
  EXPECT_TRUE(body.contains("triggers"));
}

TEST_F(OpenChestTest, AnEmptyCallSendsAnEmptyChestList) {
  Await(module_.OpenChest({}, false));
  ASSERT_EQ(Requests(kOpenChests).size(), 1u);
  // The member is present as an empty array, not left out, and the request is sent all the same.
  EXPECT_EQ(Body(Requests(kOpenChests)[0])["chests"], nlohmann::json::array());
}

TEST_F(OpenChestTest, AFailedReplyIsLoggedByItsStatusNameAndAnswersNone) {
  backend_.live_ops().ScriptFaults(kOpenChests, {Fault{0, 401}});
  EXPECT_FALSE(Await(module_.OpenChest({{"jwt-a", 1}}, false)));
  EXPECT_TRUE(log_.Contains("OpenChestsRequestHandler failed with http status code Unauthorized."));
  // Without repeating, one failure ends the call: no second request follows.
  EXPECT_EQ(Requests(kOpenChests).size(), 1u);
}

TEST_F(OpenChestTest, RepeatingResendsTheSameChestsOnACappedBackOffUntilDataComes) {
  // Three failures, then a reply with data: four requests with pauses of 1, 2 and 4 s between
  // them, the same delays the log names.
  backend_.live_ops().ScriptFaults(kOpenChests, {Fault{0, 500}, Fault{0, 500}, Fault{0, 500}});
  const auto opened = module_.OpenChest({{"jwt-a", 1}, {"jwt-b", 2}}, true);
  const auto arrived = ArrivalsUntil(
      kOpenChests, [&] { return opened.IsCompleted(); }, 0.02);
  ASSERT_TRUE(arrived);
  ASSERT_TRUE(opened.Result());
  const std::vector<double>& at = *arrived;
  ASSERT_EQ(at.size(), 4u);
  const double pauses[] = {1, 2, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GE(at[i + 1] - at[i], pauses[i] - 0.05) << i;
    EXPECT_LE(at[i + 1] - at[i], pauses[i] + 3.0) << i;
  }
  // Every attempt carries both chests again, most recent first, so nothing is dropped after a
  // failed one.
  for (const auto& request : Requests(kOpenChests))
    EXPECT_THAT(Jwts(Body(request)), ::testing::ElementsAre("jwt-b", "jwt-a"));
  for (const char* delay : {"delay 1000ms", "delay 2000ms", "delay 4000ms"})
    EXPECT_TRUE(log_.Contains(std::string("Result data is null, retrying to load with ") + delay)) << delay;
}

TEST_F(OpenChestTest, CallsMadeDuringARequestTravelTogetherInTheNextOne) {
  backend_.live_ops().ScriptFaults(kOpenChests, {Fault{300, 0}});
  const auto first = module_.OpenChest({{"jwt-a", 1}}, false);
  // Waits until the first request has reached the server; only then are the next two calls sure to
  // fall within it.
  ASSERT_TRUE(Pump([&] { return !Requests(kOpenChests).empty(); }, 0.01));
  const auto second = module_.OpenChest({{"jwt-b", 2}}, false);
  const auto third = module_.OpenChest({{"jwt-c", 3}}, false);
  ASSERT_TRUE(Pump([&] { return first.IsCompleted() && second.IsCompleted() && third.IsCompleted(); }, 0.01));
  const auto sent = Requests(kOpenChests);
  // Each call still sends its own request. The second takes all chests waiting by then, c and b,
  // which leaves the third with an empty list. All three calls get a result.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_THAT(Jwts(Body(sent[0])), ::testing::ElementsAre("jwt-a"));
  EXPECT_THAT(Jwts(Body(sent[1])), ::testing::ElementsAre("jwt-c", "jwt-b"));
  EXPECT_TRUE(Jwts(Body(sent[2])).empty());
  EXPECT_TRUE(first.Result() && second.Result() && third.Result());
}

TEST_F(OpenChestTest, QuittingEndsARepeatedCallWithNone) {
  backend_.live_ops().ScriptFaults(kOpenChests, {Fault{0, 500}, Fault{0, 500}, Fault{0, 500}});
  const auto opened = module_.OpenChest({{"jwt-a", 1}}, true);
  // The log line marks the start of the pause after the first failure, so the quit falls between
  // two attempts.
  ASSERT_TRUE(Pump([&] { return log_.Contains("Result data is null"); }, 0.02));
  loop_.RequestQuit();
  ASSERT_TRUE(Pump([&] { return opened.IsCompleted(); }, 0.02));
  EXPECT_FALSE(opened.Result());
  // The pending retry is never sent: the call ends with no result after its single request.
  EXPECT_EQ(Requests(kOpenChests).size(), 1u);
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
