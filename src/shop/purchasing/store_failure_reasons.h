#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Calmorren::Purchasing {

// Why the store refused a purchase; the names are what analytics receives.
enum class StorePurchaseFailureReason : std::int32_t {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

// Why a store initialisation failed; the names are what analytics receives.
enum class StoreInitFailureReason : std::int32_t {
  PurchasingUnavailable = 0,
  NoProductsAvailable = 1,
  AppNotKnown = 2
};

std::string_view ToString(StorePurchaseFailureReason reason);
std::string_view ToString(StoreInitFailureReason reason);

// What a failed store initialisation raises, by reason.
class AppNotKnownException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class NoProductsAvailableException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class PurchasingUnavailableException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Calmorren::Purchasing
