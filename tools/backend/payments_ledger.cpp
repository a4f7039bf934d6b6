#include "backend/payments_ledger.h"

#include <cmath>

#include "engine/prefs/atomic_file.h"
#include "platform/store/store_receipt.h"

namespace glimo::backend {
namespace {

constexpr const char* kSignedIntent = "/api/v3/payments/signed_intent";
constexpr const char* kVerify = "/api/v3/payments/verify";
constexpr const char* kRevoke = "/api/v3/payments/revoke";
constexpr const char* kRestore = "/api/v3/payments/restore";
constexpr const char* kConsume = "/api/v3/rewards/consume";

constexpr std::int64_t kNoPurchaseIntent = 4104;
constexpr std::int64_t kDuplicateIntent = 4103;

PaymentsLedger::Answer Refused(std::string message, std::int64_t code) {
  return {422, {{"message", std::move(message)}, {"code", code}}};
}

std::string TextOf(const PaymentsLedger::Json& body, const char* member) {
  return body.contains(member) && body[member].is_string() ? body[member].get<std::string>() : std::string();
}

}  // namespace

PaymentsLedger::PaymentsLedger(std::function<std::optional<std::string>()> signatureKey, const std::string& catalogue,
                               const std::vector<std::string>& creatives)
    : signatureKey_(std::move(signatureKey)), catalogue_(Json::parse(catalogue, nullptr, false)) {
  for (const std::string& text : creatives) CollectOffers(Json::parse(text, nullptr, false));
}

void PaymentsLedger::CollectOffers(const Json& json) {
  if (json.is_array()) {
    for (const auto& element : json) CollectOffers(element);
    return;
  }
  if (!json.is_object()) return;
  const Json price = json.value("price", Json::object());
  const Json product = json.value("product", Json::object());
  if (json.contains("intent_jwt") && json["intent_jwt"].is_string() && price.is_object() && product.is_object()) {
    Json content = product.value("content", Json::array());
    const Json sale = json.value("sale", Json::object());
    // A more-value sale gives what the popup promises: the quantities
    // times its percents, rounded as the client shows them.
    if (sale.is_object() && sale.value("sale_type", "") == "more_value" && sale.value("percents", 0) > 0) {
      for (auto& item : content)
        if (item.is_object() && item.value("quantity", Json()).is_number_integer())
          item["quantity"] = static_cast<std::int64_t>(std::nearbyint(
              static_cast<float>(item["quantity"].get<std::int64_t>() * sale["percents"].get<std::int64_t>()) /
              100.0F));
    }
    offersByIntent_[json["intent_jwt"].get<std::string>()] = {json.value("product_id", std::int64_t{0}),
                                                              price.value("store_product_id", ""), std::move(content)};
  }
  for (const auto& [key, element] : json.items()) CollectOffers(element);
}

bool PaymentsLedger::Handles(const std::string& path) {
  for (const char* known : {kSignedIntent, kVerify, kRevoke, kRestore, kConsume})
    if (path == known) return true;
  return false;
}

PaymentsLedger::Answer PaymentsLedger::Handle(const std::string& path, const Json& body) {
  if (!body.is_object()) return {400, {{"message", "the body is not a JSON object"}}};
  for (const char* member : {"app_id", "install_id", "app_version"})
    if (!body.contains(member)) return {400, {{"message", std::string("missing ") + member}}};
  const std::string installId = TextOf(body, "install_id");
  if (installId.empty()) return {400, {{"message", "install_id must be a text"}}};
  const std::lock_guard guard(lock_);
  Answer answer;
  if (path == kSignedIntent) answer = VerifyIntent(installId, body);
  if (path == kRevoke) answer = Revoke(installId);
  if (path == kVerify || path == kRestore) answer = Verify(installId, body);
  if (path == kConsume) answer = Consume(installId, body);
  Persist();
  return answer;
}

PaymentsLedger::Answer PaymentsLedger::VerifyIntent(const std::string& installId, const Json& body) {
  const std::string intent = TextOf(body, "intent_jwt");
  Answer answer{200, Json::object()};
  if (intent.empty()) {
    answer = Refused("no purchase intent", kNoPurchaseIntent);
  } else if (!pendingIntents_[installId].insert(intent).second) {
    // An accepted intent stays pending until a receipt or a revoke ends it.
    answer = Refused("duplicate intent", kDuplicateIntent);
  }
  intentRecord_.Append(
      {{"install_id", installId}, {"status", answer.status}, {"code", answer.body.value("code", Json())}});
  return answer;
}

PaymentsLedger::Answer PaymentsLedger::Revoke(const std::string& installId) {
  pendingIntents_.erase(installId);
  return {200, Json::object()};
}

PaymentsLedger::Answer PaymentsLedger::Verify(const std::string& installId, const Json& body) {
  const auto key = signatureKey_();
  const auto receipt = key ? platform::store::ReadSignedReceipt(*key, TextOf(body, "receipt")) : std::nullopt;
  if (!receipt) {
    const Answer refused = Refused("the receipt's signature does not hold", kInvalidReceipt);
    receiptRecord_.Append({{"install_id", installId}, {"status", refused.status}, {"code", kInvalidReceipt}});
    return refused;
  }
  auto [found, added] = transactions_.try_emplace({installId, receipt->transactionId}, nextRewardId_);
  if (added) {
    const Offer* offer = IntendedOffer(installId, receipt->storeProductId);
    rewards_[nextRewardId_] = {nextRewardId_,
                               installId,
                               receipt->transactionId,
                               receipt->storeProductId,
                               false,
                               offer ? offer->content : ContentOf(receipt->storeProductId),
                               offer ? std::optional(offer->productId) : std::nullopt};
    ++nextRewardId_;
  }
  pendingIntents_.erase(installId);
  const Reward& reward = rewards_.at(found->second);
  Json line = {{"install_id", installId},
               {"status", 200},
               {"transaction_id", reward.transactionId},
               {"store_product_id", reward.storeProductId},
               {"user_reward_id", reward.id},
               {"new_reward", added},
               {"content", reward.content}};
  if (reward.creativeOfferId) line["product_id"] = *reward.creativeOfferId;
  receiptRecord_.Append(std::move(line));
  return {200, {{"sandbox", sandbox_}, {"rewards", Json::array({RewardJson(reward)})}}};
}

PaymentsLedger::Answer PaymentsLedger::Consume(const std::string& installId, const Json& body) {
  if (!body.contains("user_reward_ids") || !body["user_reward_ids"].is_array())
    return {400, {{"message", "user_reward_ids must be a list"}}};
  for (const auto& id : body["user_reward_ids"]) {
    if (!id.is_number_integer()) continue;
    const auto reward = rewards_.find(id.get<std::int64_t>());
    // Consuming twice, or another install's reward, changes nothing.
    const bool known = reward != rewards_.end() && reward->second.installId == installId;
    const char* outcome = !known ? "unknown" : reward->second.consumed ? "already_consumed" : "consumed";
    if (known) reward->second.consumed = true;
    consumedRecord_.Append({{"install_id", installId}, {"status", 200}, {"user_reward_id", id}, {"outcome", outcome}});
  }
  return {200, Json::object()};
}

PaymentsLedger::Json PaymentsLedger::UnconsumedRewards(const std::string& installId) const {
  const std::lock_guard guard(lock_);
  Json rewards = Json::array();
  for (const auto& [id, reward] : rewards_)
    if (reward.installId == installId && !reward.consumed) rewards.push_back(RewardJson(reward));
  return rewards;
}

std::vector<PaymentsLedger::Reward> PaymentsLedger::Rewards(const std::string& installId) const {
  const std::lock_guard guard(lock_);
  std::vector<Reward> found;
  for (const auto& [id, reward] : rewards_)
    if (reward.installId == installId) found.push_back(reward);
  return found;
}

void PaymentsLedger::RecordTo(std::filesystem::path path) {
  const std::lock_guard guard(lock_);
  recordPath_ = std::move(path);
  Persist();
}

void PaymentsLedger::RecordRequestsTo(const std::filesystem::path& intents, const std::filesystem::path& receipts,
                                      const std::filesystem::path& consumed) {
  intentRecord_.Open(intents);
  receiptRecord_.Open(receipts);
  consumedRecord_.Open(consumed);
}

void PaymentsLedger::AnswerSandbox(bool sandbox) {
  const std::lock_guard guard(lock_);
  sandbox_ = sandbox;
}

const PaymentsLedger::Offer* PaymentsLedger::IntendedOffer(const std::string& installId,
                                                           const std::string& storeProductId) const {
  const auto intents = pendingIntents_.find(installId);
  if (intents == pendingIntents_.end()) return nullptr;
  for (const std::string& intent : intents->second) {
    const auto offer = offersByIntent_.find(intent);
    if (offer != offersByIntent_.end() && offer->second.storeProductId == storeProductId) return &offer->second;
  }
  return nullptr;
}

PaymentsLedger::Json PaymentsLedger::ContentOf(const std::string& storeProductId) const {
  // Sections are keyed by name; each item's offer carries its product.
  if (catalogue_.is_object() && catalogue_.contains("sections") && catalogue_["sections"].is_object()) {
    for (const auto& section : catalogue_["sections"]) {
      for (const auto& item : section.value("items", Json::array())) {
        const Json offer = item.value("offer", Json::object());
        if (offer.value("price", Json::object()).value("store_product_id", "") != storeProductId) continue;
        return offer.value("product", Json::object()).value("content", Json::array());
      }
    }
  }
  return Json::array({{{"uuid", "coin"}, {"item_type", "coins"}, {"quantity", 1}}});
}

PaymentsLedger::Json PaymentsLedger::RewardJson(const Reward& reward) {
  return {{"user_reward_id", reward.id},
          {"status", reward.consumed ? "consumed" : "unconsumed"},
          {"source", "purchase"},
          {"content", reward.content}};
}

void PaymentsLedger::Persist() const {
  if (!recordPath_) return;
  Json record = Json::object();
  for (const auto& [id, reward] : rewards_) {
    record[reward.installId]["rewards"].push_back({{"user_reward_id", id},
                                                   {"transaction_id", reward.transactionId},
                                                   {"store_product_id", reward.storeProductId},
                                                   {"consumed", reward.consumed},
                                                   {"content", reward.content}});
  }
  for (const auto& [installId, intents] : pendingIntents_)
    if (!intents.empty()) record[installId]["pending_intents"] = intents;
  engine::WriteFileAtomically(*recordPath_, record.dump(2));
}

}  // namespace glimo::backend
