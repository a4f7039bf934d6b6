#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/store/desktop_store.h"

namespace Calmorren::Purchasing {

// The store's reasons as the store layer gives them; their names are what
// analytics receives.
using StorePurchaseFailureReason = platform::store::StorePurchaseFailure;
using StoreInitFailureReason = platform::store::StoreInitFailure;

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
