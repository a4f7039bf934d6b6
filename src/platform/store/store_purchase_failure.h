#pragma once

#include <cstdint>

// Why a store purchase fails, by name and number, listed once: the store's
// enumeration and the purchase flow's failure reasons both spell these.
#define GLIMO_STORE_PURCHASE_FAILURES(X) \
  X(PurchasingUnavailable, 0)            \
  X(ExistingPurchasePending, 1)          \
  X(ProductUnavailable, 2)               \
  X(SignatureInvalid, 3)                 \
  X(UserCancelled, 4)                    \
  X(PaymentDeclined, 5)                  \
  X(DuplicateTransaction, 6)             \
  X(Unknown, 7)

// One enumerator of the list.
#define GLIMO_STORE_PURCHASE_FAILURE_ENUMERATOR(name, number) name = (number),

namespace platform::store {

enum class StorePurchaseFailure : std::int32_t {
  GLIMO_STORE_PURCHASE_FAILURES(GLIMO_STORE_PURCHASE_FAILURE_ENUMERATOR)
};

}  // namespace platform::store
