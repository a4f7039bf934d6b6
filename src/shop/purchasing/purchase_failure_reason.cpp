/*
 * Translates failure reasons from numbers and into names through one table that both lookups scan,
 * falling back to Unknown.
 */
#include "shop/purchasing/purchase_failure_reason.h"

#include <array>
#include <utility>

namespace Calmorren::Purchasing {
namespace {

// The number is dropped, since the lookup takes it from the enumerator itself.
#define GLIMO_FAILURE_REASON_NAME(name, number) {FailureReason::name, #name},

// The size must equal the store rows plus the five below: too small does not compile, too large
// adds zero-valued rows with empty names.
constexpr std::array<std::pair<FailureReason, std::string_view>, 13> kNames{{
    GLIMO_STORE_PURCHASE_FAILURES(GLIMO_FAILURE_REASON_NAME)  //
    {FailureReason::InvalidProduct, "InvalidProduct"},
    {FailureReason::DuplicateIntent, "DuplicateIntent"},
    {FailureReason::NoPurchaseIntent, "NoPurchaseIntent"},
    {FailureReason::FakeIntent, "FakeIntent"},
    {FailureReason::ReceiptVerificationFailed, "ReceiptVerificationFailed"},
}};

#undef GLIMO_FAILURE_REASON_NAME

}  // namespace

FailureReason FailureReasonOf(std::int32_t number) {
  for (const auto& [reason, name] : kNames)
    if (static_cast<std::int32_t>(reason) == number) return reason;
  return FailureReason::Unknown;
}

std::string_view ToString(FailureReason reason) {
  for (const auto& [known, name] : kNames)
    if (known == reason) return name;
  return "Unknown";
}

}  // namespace Calmorren::Purchasing
