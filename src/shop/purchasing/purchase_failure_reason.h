#pragma once

#include <cstdint>
#include <string_view>

namespace Calmorren::Purchasing {

// Why a started purchase failed; the names are what analytics receives.
enum class FailureReason : std::int32_t {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
  InvalidProduct = 4102,
  DuplicateIntent = 4103,
  NoPurchaseIntent = 4104,
  FakeIntent = 4105,
  ReceiptVerificationFailed = 4106,
};

// A store reason or a server intent answer, by number; a number the
// enumeration does not define is Unknown.
FailureReason FailureReasonOf(std::int32_t number);
std::string_view ToString(FailureReason reason);

}  // namespace Calmorren::Purchasing
