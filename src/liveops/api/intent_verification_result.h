#pragma once

#include <cstdint>

namespace Calmorren::LiveOps {

// The server's answer to a purchase intent. A code no member names is kept
// as its number: the server may send others.
enum class IntentVerificationResult : std::int32_t {
  None = 0,  // no success and no error body
  Success = 1,
  InvalidProduct = 4102,
  DuplicateIntent = 4103,
  NoPurchaseIntent = 4104,
  FakeIntent = 4105,
};

}  // namespace Calmorren::LiveOps
