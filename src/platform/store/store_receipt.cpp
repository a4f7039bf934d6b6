/*
 * Signs a product id and transaction id into a JSON receipt and reads them back only if the
 * signature matches. Both directions build the signed text with SignedText, so they have to change
 * together.
 */
#include "platform/store/store_receipt.h"

#include <nlohmann/json.hpp>

#include "engine/crypto/hmac_sha256.h"

namespace platform::store {
namespace {

// The ids joined by a character neither may hold in a signed receipt, so
// ("a\nb", "c") and ("a", "b\nc") sign differently.
std::string SignedText(const StoreReceiptContent& content) {
  return content.storeProductId + '\n' + content.transactionId;
}

}  // namespace

// The signature covers the two ids, not the JSON text, so spacing and member order do not affect
// it.
std::string SignReceipt(std::string_view key, const StoreReceiptContent& content) {
  return nlohmann::ordered_json{{"store_product_id", content.storeProductId},
                                {"transaction_id", content.transactionId},
                                {"signature", engine::crypto::HmacSha256HexLower(key, SignedText(content))}}
      .dump();
}

std::optional<StoreReceiptContent> ReadSignedReceipt(std::string_view key, std::string_view receipt) {
  const auto json = nlohmann::json::parse(receipt, nullptr, false);
  // Text that fails to parse gives a discarded value, which is no object either.
  if (!json.is_object()) return std::nullopt;
  // Checked before the reads below, which would throw on a member that is not a string.
  for (const char* member : {"store_product_id", "transaction_id", "signature"})
    if (!json.contains(member) || !json[member].is_string()) return std::nullopt;
  StoreReceiptContent content{json["store_product_id"], json["transaction_id"]};
  // With no line break in the product id, the first one in the signed text is the separator, so
  // "a\nb\nc" can only mean ("a", "b\nc").
  if (content.storeProductId.find('\n') != std::string::npos) return std::nullopt;
  const std::string expected = engine::crypto::HmacSha256HexLower(key, SignedText(content));
  // The comparison is exact, so the hex digits must be lower case, and its time does not show
  // where the texts differ.
  if (!engine::crypto::ConstantTimeEquals(json["signature"].get<std::string>(), expected)) return std::nullopt;
  return content;
}

}  // namespace platform::store
