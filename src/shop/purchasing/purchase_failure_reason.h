#pragma once

#include <cstdint>
#include <string_view>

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

// A store reason or a server intent answer, by number; a number the
// enumeration does not define is Unknown.
FailureReason FailureReasonOf(std::int32_t number);
std::string_view ToString(FailureReason reason);

}  // namespace Calmorren::Purchasing
