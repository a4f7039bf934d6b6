#include "backend/qmv_auction_route.h"

#include <httplib.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::ordered_json;

QmvAuctionRoute::Scenario WithQuery(QmvAuctionRoute::Scenario scenario, const httplib::Request& request) {
  if (request.has_param("price")) {
    try {
      scenario.defaultPrice = std::stod(request.get_param_value("price"));
      scenario.prices.clear();
    } catch (const std::exception&) {
      // Not a number: the scenario's price stays.
    }
  }
  scenario.noBids = scenario.noBids || request.has_param("no_bids");
  scenario.belowFloor = scenario.belowFloor || request.has_param("below_floor");
  scenario.malformed = scenario.malformed || request.has_param("malformed");
  scenario.omitBids = scenario.omitBids || request.has_param("omit_bids");
  scenario.status = static_cast<int>(ParamAsLong(request, "status", scenario.status, 0, 599));
  scenario.delayMs = ParamAsLong(request, "delay_ms", scenario.delayMs, 0, kMaxWaitMillis);
  return scenario;
}

// The single bidder and its bid request; nullopt when the body is not an
// auction request.
std::optional<std::pair<std::string, Json>> Bidder(const Json& body) {
  if (!body.is_object() || !body.contains("bidder_data")) return std::nullopt;
  const Json& data = body["bidder_data"];
  if (!data.is_object() || data.size() != 1 || !data.begin().value().is_object()) return std::nullopt;
  const Json& bid = data.begin().value();
  if (!bid.contains("imp") || !bid["imp"].is_array() || bid["imp"].empty() || !bid["imp"][0].is_object())
    return std::nullopt;
  return std::pair{data.begin().key(), bid};
}

double Price(const QmvAuctionRoute::Scenario& scenario, const std::string& bidder, const Json& impression) {
  const double floor = impression.value("bidfloor", -1.0);
  if (scenario.belowFloor && floor >= 0) return floor - 0.01;
  const std::string tagId = impression.value("tagid", "");
  if (const auto byTag = scenario.prices.find(tagId); byTag != scenario.prices.end()) return byTag->second;
  if (const auto byBidder = scenario.prices.find(bidder); byBidder != scenario.prices.end()) return byBidder->second;
  return scenario.defaultPrice;
}

}  // namespace

void QmvAuctionRoute::Register(httplib::Server& server) {
  server.Post("/qmv/auction", [this](const httplib::Request& request, httplib::Response& response) {
    const Json body = Json::parse(request.body, nullptr, false);
    const auto bidder = body.is_discarded() ? std::nullopt : Bidder(body);
    Scenario scenario;
    int auction = 0;
    {
      const std::lock_guard guard(lock_);
      requests_.push_back(request.body);
      scenario = WithQuery(scenario_, request);
      auction = ++auctions_;
    }
    if (!bidder) {
      response.status = 400;
      response.set_content(R"({"message": "the body is not an auction request"})", "application/json");
      return;
    }
    Wait(scenario.delayMs, stopping_);
    if (scenario.status != 0) {
      response.status = scenario.status;
      if (log_ != nullptr) std::fprintf(log_, "qmv auction: %s -> %d\n", bidder->first.c_str(), scenario.status);
      return;
    }
    const auto& [name, bid] = *bidder;
    const Json& impression = bid["imp"][0];
    const std::string tagId = impression.value("tagid", "");
    const double price = Price(scenario, name, impression);
    Json reply{{"auction_id", "loopback-auction-" + std::to_string(auction)}, {"notification_data", ""}};
    if (!scenario.omitBids) reply["bids"] = Json::array();
    if (!scenario.omitBids && !scenario.noBids) {
      const Json payload{{"network", name}, {"price", price}, {"creative_id", "qmv_" + name + "_" + tagId}};
      reply["bids"].push_back({{"name", name},
                               {"price", price},
                               {"cur", "USD"},
                               {"is_bidder", true},
                               {"adunit_id", tagId},
                               {"sdk_rendering_data", {{"bid_payload", payload.dump()}}}});
    }
    std::string text = reply.dump();
    if (scenario.malformed) text = text.substr(0, text.size() / 2);
    if (log_ != nullptr)
      std::fprintf(log_, "qmv auction: %s tag %s -> %s\n", name.c_str(), tagId.c_str(),
                   scenario.noBids || scenario.omitBids ? "no bid" : std::to_string(price).c_str());
    response.status = 200;
    response.set_content(text, "application/json");
  });
}

void QmvAuctionRoute::SetScenario(Scenario scenario) {
  const std::lock_guard guard(lock_);
  scenario_ = std::move(scenario);
}

std::vector<std::string> QmvAuctionRoute::Requests() const {
  const std::lock_guard guard(lock_);
  return requests_;
}

}  // namespace glimo::backend
