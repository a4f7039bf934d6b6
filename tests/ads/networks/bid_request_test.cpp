/*
 * Compares the JSON bodies built for Meta and Liftoff with bodies written out by hand. Input fixes
 * each field except the unit id, and Impression holds the part that both networks' expectations
 * share. The Meta case compares the whole body, while the Liftoff case checks chosen members and
 * the absence of others.
 */
#include <gtest/gtest.h>

#include "ads/networks/bidding_records.h"

namespace ads {
namespace {

using Json = Calmorren::Serialization::Json;

// The floor of 2.5 is exact in both float and double, so it can equal the 2.5 in Impression
// without rounding.
BidRequestInput Input(std::string adUnitId) {
  return BidRequestInput{"auction-1",      "tok",       std::move(adUnitId),      2.5F,
                         "ifa-1",          true,        "Android OS 14 / API-34", "1.2.3",
                         "com.glimo.game", std::nullopt};
}

// The members after "app", in their order.
Json Tail(int test) {
  return Json::parse(R"({"regs":{"coppa":0},"test":)" + std::to_string(test) + R"(,"at":2,"tmax":2000,"cur":["USD"]})");
}

Json Impression(const std::string& tagId) {
  return {{"id", "wont-affect-bidding-but-cant-be-null"},
          {"instl", 1},
          {"tagid", tagId},
          {"bidfloor", 2.5},
          {"secure", 1},
          {"banner", {{"w", 0}, {"h", 0}}}};
}

TEST(BidRequestTest, MetaCutsTheUnitIdAtItsFirstUnderscore) {
  // The id 123_456_789 gives platform id 123, not 123_456, and an id without an underscore is used
  // whole. The impression keeps the full unit id in both rounds.
  for (const auto& [adUnitId, platformId] : {std::pair{"123_456_789", "123"}, std::pair{"123456", "123456"}}) {
    Json expected{
        {"id", "auction-1"},
        {"user", {{"buyeruid", "tok"}}},
        {"ext", {{"platformid", platformId}}},
        {"device", {{"ifa", "ifa-1"}, {"lmt", 0}, {"dnt", 0}, {"os", "android"}, {"osv", "Android OS 14 / API-34"}}},
        {"app", {{"publisher", {{"id", platformId}}}, {"ver", "1.2.3"}, {"bundle", "com.glimo.game"}}}};
    expected.update(Tail(1));
    expected["imp"] = Json::array({Impression(adUnitId)});
    EXPECT_EQ(MetaBidRequest(Input(adUnitId)), expected) << adUnitId;
  }
}

TEST(BidRequestTest, LiftoffPutsTheTokenInTheImpressionAndNeverTests) {
  BidRequestInput input = Input("123_456");
  for (const auto& appId : {std::optional<std::string>(), std::optional<std::string>("liftoff-app")}) {
    input.LiftoffAppId = appId;
    const Json body = LiftoffBidRequest(input);
    EXPECT_FALSE(body.contains("user"));
    EXPECT_FALSE(body.contains("ext"));
    EXPECT_EQ(body["test"], 0);
    // An unset app id has to compare equal to JSON null, not to an empty string.
    EXPECT_EQ(body["app"]["id"], appId ? Json(*appId) : Json());
    Json impression = Impression("123_456");
    impression["ext"] = {{"vungle", {{"bid_token", "tok"}}}};
    EXPECT_EQ(body["imp"], Json::array({impression}));
  }
}

TEST(BidRequestTest, OsvDropsEveryIosPrefix) {
  EXPECT_EQ(BidRequestOsv("iOS 17.1 (iOS 17)"), "17.1 (17)");
  EXPECT_EQ(BidRequestOsv("Android OS 14 / API-34"), "Android OS 14 / API-34");
}

}  // namespace
}  // namespace ads
