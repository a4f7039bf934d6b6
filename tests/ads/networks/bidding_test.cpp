/*
 * Runs interstitial loads of the Meta adapter against a test auction server and a scripted
 * plug-in. A load first asks the plug-in for a token, then posts an auction to /qmv/auction, and a
 * bid that is good enough goes back to the plug-in through requestWithBidPayload. The end of each
 * load lands in the fixture's loaded or failed list, which the tests read after pumping the loop.
 * The server's scenario and the plug-in's script must be set before Request, since they decide how
 * the exchange goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "ads/networks/network_adapters.h"
#include "ads/networks/networks_fixture.h"

namespace ads {
namespace {

using Json = nlohmann::ordered_json;
using Scenario = glimo::backend::QmvAuctionRoute::Scenario;

class BiddingTest : public ::testing::Test, protected testing::NetworkFixture<MetaAdProvider> {
 protected:
  // Init runs in the constructor body, after the members below exist, so the adapter starts with
  // --qmvurl already pointing at the test server.
  BiddingTest() : NetworkFixture(std::make_shared<MetaAdProvider>(), "Facebook", "facebook") { Init(); }

  // The auction request the server received last.
  [[nodiscard]] Json LastAuction() {
    // With no request received this gives JSON null, so call it only after the server has been
    // hit.
    const auto requests = backend.qmv_auction().Requests();
    return requests.empty() ? Json() : Json::parse(requests.back());
  }

  glimo::backend::TestBackend backend;
  // Must stay declared after backend, because its initializer reads the server's URL.
  testing::ScopedCommandLine commandLine{{"--qmvurl=" + backend.BaseUrl()}};
};

struct AuctionCase {
  const char* name;
  Scenario scenario;
  // When set, the plug-in refuses the token with this text, and the load ends before any auction.
  std::optional<std::string> tokenError;
  // The failure's message; empty when the bid loads.
  std::string failure;
  // Whether the failure names the auction. A reply that has no bid list fails without an id even
  // though the request was sent.
  bool carriesAuctionId;
  // When false, the server must see no hit at all, and the expected auction id is unset too.
  bool reachesServer;
};

class AuctionTable : public BiddingTest, public ::testing::WithParamInterface<AuctionCase> {};

// A scenario changed by `change`.
Scenario With(const std::function<void(Scenario&)>& change) {
  Scenario scenario;
  change(scenario);
  return scenario;
}
Scenario Priced(double price) {
  return With([price](Scenario& s) { s.defaultPrice = price; });
}

// The cases all ask for a floor of 2. A price of exactly 2.0 loads and 1.99 fails, so the floor
// itself is accepted. Status 204 fails just as 400 and 500 do, and an empty bid list gives a
// different message from a missing one.
const AuctionCase kAuctions[] = {
    {"BidAtTheFloorLoads", Priced(2.0), std::nullopt, "", true, true},
    {"BidJustBelowTheFloorFails", With([](Scenario& s) { s.belowFloor = true; }), std::nullopt,
     "Bidder made a bid for ad unit \"1234_5678\" of 1.99 which was below the floor of 2", true, true},
    {"EmptyBidList", With([](Scenario& s) { s.noBids = true; }), std::nullopt, "Bidder made no bids", true, true},
    {"Status204", With([](Scenario& s) { s.status = 204; }), std::nullopt, "Bid request failed", true, true},
    {"Status400", With([](Scenario& s) { s.status = 400; }), std::nullopt, "Bid request failed", true, true},
    {"Status500", With([](Scenario& s) { s.status = 500; }), std::nullopt, "Bid request failed", true, true},
    {"UnreadableBody", With([](Scenario& s) { s.malformed = true; }), std::nullopt, "Bid request failed", true, true},
    {"ReplyWithoutBids", With([](Scenario& s) { s.omitBids = true; }), std::nullopt,
     "Exception with message: \"The auction reply has no bids\"", false, true},
    {"TokenFailureSendsNothing", Priced(2.0), "no network", "Failed to get bidding token: no network", false, false},
};

TEST_P(AuctionTable, EndsAsTheServerAnswers) {
  const AuctionCase& c = GetParam();
  backend.qmv_auction().SetScenario(c.scenario);
  plugIn->script().tokenError = c.tokenError;

  Request("1234_5678", 2.0F);
  ASSERT_TRUE(AwaitOutcome());
  // Two more frames give a second outcome the chance to show up, so the count of one below also
  // rules out a late duplicate.
  loop.StepFrames(2, 0.01);

  ASSERT_EQ(Outcomes(), 1U);
  EXPECT_EQ(backend.HitCount("/qmv/auction"), c.reachesServer ? 1U : 0U);
  // The expected id is read from the body the server received, which ties the reported id to the
  // auction actually sent.
  const std::optional<std::string> auctionId =
      c.reachesServer ? std::optional(LastAuction()["bidder_data"]["facebook"]["id"].get<std::string>()) : std::nullopt;
  if (c.failure.empty()) {
    ASSERT_EQ(loaded.size(), 1U);
    // Prices are per thousand impressions and Revenue is per impression: 2.0 becomes 0.002. The
    // product is taken in float and then widened, because the double 0.002 would not compare
    // equal.
    EXPECT_EQ(loaded[0].Revenue, static_cast<double>(2.0F * 0.001F));
    EXPECT_EQ(loaded[0].AuctionId, auctionId);
    EXPECT_EQ(loaded[0].CreativeId, "qmv_facebook_1234_5678");
    ASSERT_EQ(plugIn->CallCount("requestWithBidPayload"), 1U);
    const auto& call = plugIn->calls().back();
    EXPECT_EQ(Json::parse(std::get<std::string>(call.args[0]))["network"], "facebook");
    EXPECT_EQ(call.args[1], engine::android::JavaValue(false));
  } else {
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0].AdUnit, "1234_5678");
    EXPECT_EQ(failed[0].Message, c.failure);
    EXPECT_EQ(failed[0].AuctionId, c.carriesAuctionId ? auctionId : std::nullopt);
    // A failed auction must not reach the plug-in's load call.
    EXPECT_EQ(plugIn->CallCount("requestWithBidPayload"), 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(Bidding, AuctionTable, ::testing::ValuesIn(kAuctions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BiddingTest, RequestCarriesOneBidderAndTheToken) {
  Request("1234_5678", -1.0F);
  ASSERT_TRUE(AwaitOutcome());
  const Json auction = LastAuction();
  ASSERT_EQ(auction["bidder_data"].size(), 1U);
  const Json& body = auction["bidder_data"]["facebook"];
  EXPECT_EQ(body["user"]["buyeruid"], plugIn->tokens().at(0));
  EXPECT_EQ(body["device"]["ifa"], advertisingId->id);
  // The floor of -1 is sent as it is, neither dropped nor raised to zero.
  EXPECT_EQ(body["imp"][0]["bidfloor"], -1.0);
  EXPECT_EQ(loaded.size(), 1U) << "a floor of -1 lets any price through";
}

TEST_F(BiddingTest, LaterInfosOfTheUnitCarryTheAuction) {
  Request("unit", 1.0F);
  ASSERT_TRUE(AwaitOutcome());
  std::vector<AdInfo> hidden;
  auto subscription =
      adapter->Callbacks(AdFormat::Interstitial).Hidden.Subscribe([&](const AdInfo& info) { hidden.push_back(info); });
  adapter->ShowInterstitial("unit", nullptr);
  loop.StepFrames(3, 0.01);
  ASSERT_EQ(hidden.size(), 1U);
  EXPECT_EQ(hidden[0].AuctionId, loaded.at(0).AuctionId);
  // The scenario's price here is 2.5, so the hidden info has to repeat 0.0025 and the id kept from
  // the load.
  EXPECT_EQ(hidden[0].Revenue, static_cast<double>(2.5F * 0.001F));
}

TEST_F(BiddingTest, TokenThatNeverComesEndsTheLoad) {
  plugIn->script().silent = true;
  Request("unit", 1.0F);
  // Sixty frames of 0.1 make 6 seconds of frame time, enough to pass the 5-second token limit. The
  // loop stops at the first outcome.
  for (int frame = 0; frame < 60 && Outcomes() == 0; ++frame) loop.StepFrames(1, 0.1);
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0].Message, "Failed to get bidding token: no answer in 5 seconds");
  EXPECT_EQ(backend.HitCount("/qmv/auction"), 0U);
}

TEST_F(BiddingTest, ServerThatNeverAnswersEndsTheLoad) {
  // The answer is held for 9 seconds and AwaitOutcome waits up to 10, so a failure here means the
  // load gave up before the answer came.
  backend.qmv_auction().SetScenario(With([](Scenario& s) { s.delayMs = 9000; }));
  Request("unit", 1.0F);
  ASSERT_TRUE(AwaitOutcome());
  ASSERT_EQ(failed.size(), 1U);
  EXPECT_EQ(failed[0].Message, "Bid request failed");
}

TEST_F(BiddingTest, AdapterGoneDuringTheExchangeHearsNothing) {
  backend.qmv_auction().SetScenario(With([](Scenario& s) { s.delayMs = 500; }));
  Request("unit", 1.0F);
  // Waits for the hit so that the adapter is destroyed with its request already at the server. The
  // 1500 ms below outlast the 500 ms delay, so the answer has time to arrive and must raise no
  // outcome.
  ASSERT_TRUE(glimo::backend::PumpUntil(loop, [this] { return backend.HitCount("/qmv/auction") == 1; }));
  adapter.reset();
  EXPECT_FALSE(glimo::backend::PumpUntil(loop, [this] { return Outcomes() > 0; }, std::chrono::milliseconds(1500)));
}

TEST_F(BiddingTest, BiddingServerAddress) {
  EXPECT_EQ(adapter->BiddingServerAddress(), backend.BaseUrl());
  // Replaces the arguments set by the fixture. Leaving the scope sets an empty list, not the
  // earlier one, so nothing after it can count on the test server's address.
  const testing::ScopedCommandLine empty({"--qmvurl="});
  ASSERT_TRUE(manager.Proxy().ProductionServerEnvironment());
  EXPECT_EQ(adapter->BiddingServerAddress(),
            "https://" + manager.Proxy().AppId() + NativeQmvAdProvider::kProductionBiddingDomain)
      << "an empty value is ignored";
}

TEST_F(BiddingTest, MetaTestModeFollowsItsPreference) {
  // Only a stored 1 turns test mode on; 2 counts as off. The 0 comes last on purpose for the
  // request below, which has to carry test 0.
  for (const auto& [stored, on] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
    engine::PlayerPrefs::SetInt(MetaAdProvider::kIsInTestModePrefsKey, stored);
    EXPECT_EQ(adapter->TestMode(), on) << stored;
  }
  Request("unit", 1.0F);
  ASSERT_TRUE(AwaitOutcome());
  EXPECT_EQ(LastAuction()["bidder_data"]["facebook"]["test"], 0);
}

}  // namespace
}  // namespace ads
