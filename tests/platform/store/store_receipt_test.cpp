/*
 * Checks the keyed hash against a published vector, then the receipts signed with a key: an intact
 * one reads back as the same content, and a wrong key, an edit or a malformed text gives no
 * content.
 */
#include "platform/store/store_receipt.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/crypto/hmac_sha256.h"

namespace platform::store {
namespace {

TEST(HmacSha256Test, MatchesTheRfc4231Vector) {
  // RFC 4231, test case 2.
  EXPECT_EQ(engine::crypto::HmacSha256HexLower("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(StoreReceiptTest, ASignedReceiptReadsBackUnderItsKeyOnly) {
  const StoreReceiptContent content{"glimo.bundle.starter", "txn-1"};
  const std::string receipt = SignReceipt("key-a", content);
  EXPECT_EQ(ReadSignedReceipt("key-a", receipt), content);
  EXPECT_EQ(ReadSignedReceipt("key-b", receipt), std::nullopt);
}

TEST(StoreReceiptTest, ATamperedOrMalformedReceiptIsRefused) {
  auto otherTransaction = nlohmann::json::parse(SignReceipt("key", {"glimo.bundle.starter", "txn-1"}));
  // The signature made for txn-1 stays in the JSON, so it no longer matches the edited id.
  otherTransaction["transaction_id"] = "txn-2";
  // The same signed text split elsewhere between the two ids.
  auto movedSeparator = nlohmann::json::parse(SignReceipt("key", {"a", "b\nc"}));
  // Joined by a newline, "a" with "b\nc" and "a\nb" with "c" both give "a\nb\nc". A signature that
  // covers the fields must still tell the two splits apart.
  movedSeparator["store_product_id"] = "a\nb";
  movedSeparator["transaction_id"] = "c";
  const struct {
    const char* name;
    std::string receipt;
  } cases[] = {
      {"other transaction", otherTransaction.dump()},
      {"moved separator", movedSeparator.dump()},
      {"not JSON", "receipt"},
      {"no signature", R"({"store_product_id":"a","transaction_id":"b"})"},
      {"signature not text", R"({"store_product_id":"a","transaction_id":"b","signature":1})"},
  };
  // Malformed input has to come back as nullopt too, not as a JSON exception.
  for (const auto& c : cases) EXPECT_EQ(ReadSignedReceipt("key", c.receipt), std::nullopt) << c.name;
}

}  // namespace
}  // namespace platform::store
