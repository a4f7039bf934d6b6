#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/record_file.h"

namespace glimo::backend {

// The live-ops server's payments: "/api/v3/payments/signed_intent",
// "/verify", "/revoke", "/restore" and "/api/v3/rewards/consume", with a
// record per install of the intents it accepted, the receipts it verified
// (one reward per store transaction, whichever call saw it first) and the
// rewards it granted and saw consumed. A receipt counts only when the
// store signed it with the key the server shares (platform/store). A
// reward's content is that of the creatives' offer whose intent the
// install had accepted for the receipt's store product (a more-value sale
// applied, as the popup shows it), else that of the catalogue offer priced
// with that store product (one coin when none is). Thread-safe.
class PaymentsLedger {
 public:
  using Json = nlohmann::ordered_json;
  // Why an answer is not 2xx: a status and its body.
  struct Answer {
    int status = 200;
    Json body;
  };
  struct Reward {
    std::int64_t id = 0;
    std::string installId;
    std::string transactionId;
    std::string storeProductId;
    bool consumed = false;
    Json content;
    // The creatives' offer bought, when its intent named one.
    std::optional<std::int64_t> creativeOfferId;
  };

  // Codes of 4xx error bodies.
  static constexpr std::int64_t kInvalidReceipt = 4106;

  PaymentsLedger(std::function<std::optional<std::string>()> signatureKey, const std::string& catalogue,
                 const std::vector<std::string>& creatives = {});

  [[nodiscard]] static bool Handles(const std::string& path);
  // The answer to a payments request; `body` is the parsed JSON.
  Answer Handle(const std::string& path, const Json& body);

  // The init answer's "unconsumed_rewards" for an install.
  [[nodiscard]] Json UnconsumedRewards(const std::string& installId) const;
  [[nodiscard]] std::vector<Reward> Rewards(const std::string& installId) const;
  // From now on writes the whole record to `path` (atomically) after every change.
  void RecordTo(std::filesystem::path path);
  // Appends a JSON line per answered request, each with its install id and
  // status: per intent (its code when refused) to `intents`, per receipt
  // (the store transaction and product, the reward and whether this
  // receipt created it, and the "product_id" of the creatives' offer it
  // bought, if any) to `receipts`, per reward id a consume named
  // (whether it was consumed then, before, or is unknown) to `consumed`.
  // The receipts and intents themselves are not written.
  void RecordRequestsTo(const std::filesystem::path& intents, const std::filesystem::path& receipts,
                        const std::filesystem::path& consumed);
  // Whether verified receipts are called a test store's ("sandbox"), as
  // the desktop store's are unless told otherwise.
  void AnswerSandbox(bool sandbox);

 private:
  Answer VerifyIntent(const std::string& installId, const Json& body);
  Answer Revoke(const std::string& installId);
  Answer Verify(const std::string& installId, const Json& body);
  Answer Consume(const std::string& installId, const Json& body);
  // What an accepted intent buys.
  struct Offer {
    std::int64_t productId = 0;
    std::string storeProductId;
    Json content;
  };
  void CollectOffers(const Json& json);
  // The creatives' offer whose intent the install had accepted for the store product.
  [[nodiscard]] const Offer* IntendedOffer(const std::string& installId, const std::string& storeProductId) const;
  [[nodiscard]] Json ContentOf(const std::string& storeProductId) const;
  [[nodiscard]] static Json RewardJson(const Reward& reward);
  void Persist() const;

  std::function<std::optional<std::string>()> signatureKey_;
  Json catalogue_;
  std::map<std::string, Offer> offersByIntent_;
  mutable std::mutex lock_;
  std::map<std::string, std::set<std::string>> pendingIntents_;
  std::map<std::pair<std::string, std::string>, std::int64_t> transactions_;
  std::map<std::int64_t, Reward> rewards_;
  std::int64_t nextRewardId_ = 1001;
  bool sandbox_ = true;
  std::optional<std::filesystem::path> recordPath_;
  RecordFile intentRecord_;
  RecordFile receiptRecord_;
  RecordFile consumedRecord_;
};

}  // namespace glimo::backend
