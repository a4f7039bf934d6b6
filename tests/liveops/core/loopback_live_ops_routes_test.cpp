/*
 * Posts raw HTTP to the loopback live-ops routes and checks status, body and side effects without
 * the client library in between. The first tests cover faults chosen through the query, the next
 * covers refusals caused by the body, and the last buys each popup offer by sending its intent and
 * then a signed receipt. All of them start from one complete request body and alter only the part
 * under test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/test_backend.h"
#include "platform/store/store_receipt.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::json;

// Holds the fields a request is expected to carry; taking out idfv is enough for a 400. Triggers
// are a parameter because the refusal tests vary them.
Json CommonBody(Json triggers = Json::array()) {
  return {{"app_id", "glimo"},     {"install_id", "install-1"},   {"app_version", "1.0"},
          {"platform", "android"}, {"sdk_version", "5.2.1"},      {"utc_offset", "00:00:00"},
          {"idfv", "device-1"},    {"attributes", Json::array()}, {"triggers", std::move(triggers)}};
}

// The live-ops routes take the fault options every loopback route takes,
// so the client's retry rules can be driven from a query.
class LoopbackLiveOpsRoutesTest : public ::testing::Test {
 protected:
  // The result converts to false when no complete reply arrived, so tests check it before reading
  // a status they are not sure to get.
  httplib::Result Post(const std::string& target, const Json& body = CommonBody()) {
    return client_.Post(target, body.dump(), "application/json");
  }

  // Declared before client_, whose initializer asks it for the port.
  TestBackend backend_;
  httplib::Client client_{"127.0.0.1", backend_.port()};
};

TEST_F(LoopbackLiveOpsRoutesTest, QueryOptionsShapeTheInitAndCampaignsReplies) {
  // json says whether the body must parse, which is separate from the status: a malformed reply
  // still has status 200. A code of 0 means the reply's code is not checked.
  const struct {
    const char* target;
    int status;
    bool json;
    long code;
  } cases[] = {
      {"/api/v3/init", 200, true, 0},
      {"/api/v3/init?status=503", 503, true, 0},
      {"/api/v3/init?status=422&code=4103", 422, true, 4103},
      {"/api/v3/init?malformed=1", 200, false, 0},
      {"/api/v3/campaigns", 200, true, 0},
      {"/api/v3/campaigns?status=500", 500, true, 0},
      {"/api/v3/campaigns?malformed=1", 200, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const auto result = Post(c.target);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    // The final false makes an unreadable body come back as a discarded value instead of an
    // exception, so malformed cases can be tested like the others.
    const Json reply = Json::parse(result->body, nullptr, false);
    EXPECT_EQ(!reply.is_discarded(), c.json);
    if (c.code != 0) EXPECT_EQ(reply["code"], c.code);
    if (c.status == 200 && c.json && std::string(c.target) == "/api/v3/init") EXPECT_TRUE(reply["catalog"].is_object());
  }
  EXPECT_FALSE(Post("/api/v3/init?drop=1")) << "a reply cut short is no reply";
  // Only a lower bound is checked, on a steady clock, so a slow machine cannot fail the delay.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(Post("/api/v3/campaigns?delay_ms=300"));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

TEST_F(LoopbackLiveOpsRoutesTest, FailFirstAnswersThePathsFirstRequestsWith500) {
  // Init is asked three times with a limit of two: 500, 500, 200. The campaigns request in between
  // would be the second of a shared count and pass its limit of one, so its 500 shows that each
  // path has its own count.
  EXPECT_EQ(Post("/api/v3/init?fail_first=2")->status, 500);
  EXPECT_EQ(Post("/api/v3/campaigns?fail_first=1")->status, 500) << "counted per path";
  EXPECT_EQ(Post("/api/v3/init?fail_first=2")->status, 500);
  EXPECT_EQ(Post("/api/v3/init?fail_first=2")->status, 200);
}

TEST_F(LoopbackLiveOpsRoutesTest, AnIncompleteBodyOrARefusedTriggerIsRefusedWith4xx) {
  Json missing = CommonBody();
  missing.erase("idfv");
  EXPECT_EQ(Post("/api/v3/init", missing)->status, 400);
  // An array where an object is expected is refused the same way as a missing field.
  EXPECT_EQ(Post("/api/v3/campaigns", Json::array())->status, 400);
  // The refusal goes by trigger key and stays in force, so both routes answer 422 to it while a
  // different key still passes.
  backend_.live_ops().RefuseTrigger("poison");
  const Json poison = CommonBody(Json::array({{{"key", "poison"}, {"arguments", nullptr}}}));
  EXPECT_EQ(Post("/api/v3/campaigns", poison)->status, 422);
  EXPECT_EQ(Post("/api/v3/init", poison)->status, 422);
  const Json other = CommonBody(Json::array({{{"key", "app_open"}, {"arguments", Json::object()}}}));
  EXPECT_EQ(Post("/api/v3/campaigns", other)->status, 200);
}

// Every offer of the authored popups is bought like a catalogue offer:
// its intent is accepted, and a receipt for its store product then grants
// what the popup shows (the sale's more value applied), named in the
// receipts record; without the popup's intent the catalogue's offer of
// that store product is granted.
TEST_F(LoopbackLiveOpsRoutesTest, APopupOffersIntentBuysWhatThePopupShows) {
  // Must match the key that signs the receipts in buy below, or the server would not accept them.
  backend_.game_server().SetSignatureKey("loopback-receipt-key");
  backend_.live_ops().ServeInitCreatives(true);
  // The process id keeps test processes that run at the same time out of each other's records.
  const auto folder = std::filesystem::temp_directory_path() / ("glimo-popup-offers-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  backend_.live_ops().payments().RecordRequestsTo(folder / "intents.jsonl", folder / "receipts.jsonl",
                                                  folder / "consumed.jsonl");
  const auto init = Post("/api/v3/init");
  ASSERT_TRUE(init);
  const Json answer = Json::parse(init->body);
  std::vector<Json> offers;
  // An offer stands either directly in a container or as one step of a group's products. Both are
  // flattened into one list in layout order, which the receipts record must later repeat.
  for (const Json& creative : answer["creatives"])
    for (const Json& entry : creative["layout"]) {
      if (entry["type"] == "offer_container") offers.push_back(entry["value"]);
      if (entry["type"] == "offer_container_group")
        for (const Json& step : entry["value"]["products"]) offers.push_back(step);
    }
  ASSERT_EQ(offers.size(), 4u);
  // Sends the intent first, then the receipt in the same body, since the intent decides which
  // offer the receipt is matched to. Returns the quantity of the first content of the first
  // reward, the number compared with the popup.
  const auto buy = [&](const std::string& intent, const std::string& storeProductId, const std::string& transaction) {
    Json body = CommonBody();
    body["intent_jwt"] = intent;
    EXPECT_EQ(Post("/api/v3/payments/signed_intent", body)->status, 200) << intent;
    body["receipt"] = platform::store::SignReceipt("loopback-receipt-key", {storeProductId, transaction});
    return Json::parse(Post("/api/v3/payments/verify", body)->body)["rewards"][0]["content"][0]["quantity"];
  };
  // Maps each offer's product id to the quantity its popup shows; at() throws on an id that is not
  // listed, so an unexpected offer fails the test.
  const std::map<std::int64_t, std::int64_t> shown{{1002, 1500}, {1201, 300}, {1202, 1000}, {1203, 2500}};
  int n = 0;
  for (const Json& offer : offers) {
    ASSERT_TRUE(offer.contains("intent_jwt")) << offer.dump();
    // The counter gives every purchase its own transaction id, so no receipt repeats an earlier
    // one.
    EXPECT_EQ(buy(offer["intent_jwt"], offer["price"]["store_product_id"], "popup-" + std::to_string(++n)),
              shown.at(offer["product_id"]))
        << offer["product_id"];
  }
  // A catalogue intent for a purchase outside the popups: it grants the catalogue's quantity, and
  // its record carries no popup product id.
  EXPECT_EQ(buy("loopback-intent-112", "glimo.coins.medium", "catalogue-1"), 6000);
  std::vector<Json> bought;
  std::ifstream receipts(folder / "receipts.jsonl");
  // A record without product_id becomes null, which is how the catalogue purchase shows up as the
  // last expected entry.
  for (std::string line; std::getline(receipts, line);) bought.push_back(Json::parse(line).value("product_id", Json()));
  EXPECT_EQ(bought, (std::vector<Json>{1002, 1201, 1202, 1203, nullptr}));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace glimo::backend
