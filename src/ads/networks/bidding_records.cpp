/*
 * Builds the JSON bid requests for the Meta and Liftoff bidders from one input record. Both share
 * the device, impression and closing members; each builder adds its own app data and puts the
 * bidding token where its bidder expects it.
 */
#include "ads/networks/bidding_records.h"

namespace ads {
namespace {

using Calmorren::Serialization::Json;

Json Device(const BidRequestInput& input) {
  return {{"ifa", input.Idfa}, {"lmt", 0}, {"dnt", 0}, {"os", "android"}, {"osv", input.Osv}};
}

// The floor is converted by a helper because a float widened directly shows its rounding error:
// 0.1f becomes 0.10000000149.
Json Impression(const BidRequestInput& input) {
  return {{"id", "wont-affect-bidding-but-cant-be-null"},
          {"instl", 1},
          {"tagid", input.AdUnitId},
          {"bidfloor", Calmorren::Serialization::ShortestFloatAsDouble(input.CpmFloor)},
          {"secure", 1},
          {"banner", {{"w", 0}, {"h", 0}}}};
}

// The members after "app", the same for both bidders.
void AddTail(Json& body, bool test, Json impression) {
  body["regs"] = {{"coppa", 0}};
  body["test"] = test ? 1 : 0;
  body["at"] = 2;
  body["tmax"] = 2000;
  body["cur"] = Json::array({"USD"});
  body["imp"] = Json::array({std::move(impression)});
}

// For "123_456" this is "123"; without an underscore find gives npos and the whole id is kept.
std::string PlatformId(const std::string& adUnitId) { return adUnitId.substr(0, adUnitId.find('_')); }

}  // namespace

Json MetaBidRequest(const BidRequestInput& input) {
  const std::string platformId = PlatformId(input.AdUnitId);
  Json body = Json::object();
  body["id"] = input.AuctionId;
  body["user"] = {{"buyeruid", input.BiddingToken}};
  body["ext"] = {{"platformid", platformId}};
  body["device"] = Device(input);
  body["app"] = {{"publisher", {{"id", platformId}}}, {"ver", input.AppVersion}, {"bundle", input.Bundle}};
  AddTail(body, input.TestMode, Impression(input));
  return body;
}

Json LiftoffBidRequest(const BidRequestInput& input) {
  Json body = Json::object();
  body["id"] = input.AuctionId;
  body["device"] = Device(input);
  // A missing app id is written as an explicit JSON null, so the "id" member is present either
  // way.
  body["app"] = {{"id", input.LiftoffAppId ? Json(*input.LiftoffAppId) : Json()},
                 {"ver", input.AppVersion},
                 {"bundle", input.Bundle}};
  Json impression = Impression(input);
  // Has to be added before AddTail, which moves the impression into the body.
  impression["ext"] = {{"vungle", {{"bid_token", input.BiddingToken}}}};
  AddTail(body, false, std::move(impression));
  return body;
}

std::string BidRequestOsv(std::string operatingSystem) {
  // Searches from the start after each removal, since a removal can join a new match: "iOiOS S 17"
  // becomes "iOS 17", then "17".
  for (auto at = operatingSystem.find("iOS "); at != std::string::npos; at = operatingSystem.find("iOS "))
    operatingSystem.erase(at, 4);
  return operatingSystem;
}

}  // namespace ads
