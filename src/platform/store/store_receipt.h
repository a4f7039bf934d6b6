#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::store {

// What a store receipt vouches for: one paid transaction of one product.
struct StoreReceiptContent {
  std::string storeProductId;
  std::string transactionId;
  bool operator==(const StoreReceiptContent&) const = default;
};

// The receipt text the desktop store hands out and the loopback server
// checks: a JSON object with "store_product_id", "transaction_id" and
// "signature", the HMAC-SHA-256 (hex) of the two ids under the key both
// share (the handshake's signature key).
std::string SignReceipt(std::string_view key, const StoreReceiptContent& content);

// The content of a receipt whose signature holds under `key`; none for any
// other text (not JSON, members missing, a signature made with another key
// or over other ids).
std::optional<StoreReceiptContent> ReadSignedReceipt(std::string_view key, std::string_view receipt);

}  // namespace platform::store
