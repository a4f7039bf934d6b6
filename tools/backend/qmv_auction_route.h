#pragma once

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace glimo::backend {

// POST /qmv/auction: the bidding server. The body is
// {"bidder_data": {<bidder>: <OpenRTB bid request>}} with exactly one
// bidder; anything else is answered 400. The reply holds one bid for the
// request's imp[0].tagid:
//   {"auction_id", "notification_data", "bids": [{"name", "price", "cur",
//    "is_bidder", "adunit_id", "sdk_rendering_data": {"bid_payload"}}]}
// whose payload is the JSON text {"network": <bidder>, "price",
// "creative_id": "qmv_<bidder>_<tagid>"} that the desktop network
// stand-ins render.
//
// The scenario (SetScenario, or per request by query: ?price=N,
// ?no_bids=1, ?below_floor=1, ?status=N, ?malformed=1, ?omit_bids=1,
// ?delay_ms=N) chooses the price (per tag id, else per bidder, else the
// default), an empty bid list, a price 0.01 under the request's floor, a
// scripted status with an empty body, a body cut in half, a reply without
// "bids", or a delay. It logs each auction by bidder, tag id and price,
// never the token or the advertising id.
class QmvAuctionRoute {
 public:
  struct Scenario {
    double defaultPrice = 2.5;
    // By tag id or bidder name; a tag id wins.
    std::map<std::string, double> prices;
    bool noBids = false;
    bool belowFloor = false;
    int status = 0;  // 0: answer normally
    bool malformed = false;
    bool omitBids = false;
    long delayMs = 0;
  };

  explicit QmvAuctionRoute(const std::atomic<bool>& stopping) : stopping_(stopping) {}

  void Register(httplib::Server& server);
  // Where each auction is logged (nothing by default).
  void LogTo(std::FILE* out) { log_ = out; }
  void SetScenario(Scenario scenario);
  // The bodies received, in order.
  [[nodiscard]] std::vector<std::string> Requests() const;

 private:
  const std::atomic<bool>& stopping_;
  std::FILE* log_ = nullptr;
  mutable std::mutex lock_;
  Scenario scenario_;
  std::vector<std::string> requests_;
  int auctions_ = 0;
};

}  // namespace glimo::backend
