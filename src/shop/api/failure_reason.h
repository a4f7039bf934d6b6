#pragma once

#include <cstdint>

#include "platform/store/store_purchase_failure.h"

namespace Calmorren::Purchasing {

// Why a started purchase failed; the names are what analytics receives.
// The store's reasons keep their numbers; the server's follow.
enum class FailureReason : std::int32_t {
  GLIMO_STORE_PURCHASE_FAILURES(GLIMO_STORE_PURCHASE_FAILURE_ENUMERATOR)  //
  InvalidProduct = 4102,
  DuplicateIntent = 4103,
  NoPurchaseIntent = 4104,
  FakeIntent = 4105,
  ReceiptVerificationFailed = 4106,
};

}  // namespace Calmorren::Purchasing
