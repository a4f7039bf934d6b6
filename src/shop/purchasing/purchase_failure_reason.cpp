#include "shop/purchasing/purchase_failure_reason.h"

#include <array>
#include <utility>

namespace Calmorren::Purchasing {
namespace {

constexpr std::array<std::pair<FailureReason, std::string_view>, 13> kNames{{
    {FailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {FailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {FailureReason::ProductUnavailable, "ProductUnavailable"},
    {FailureReason::SignatureInvalid, "SignatureInvalid"},
    {FailureReason::UserCancelled, "UserCancelled"},
    {FailureReason::PaymentDeclined, "PaymentDeclined"},
    {FailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {FailureReason::Unknown, "Unknown"},
    {FailureReason::InvalidProduct, "InvalidProduct"},
    {FailureReason::DuplicateIntent, "DuplicateIntent"},
    {FailureReason::NoPurchaseIntent, "NoPurchaseIntent"},
    {FailureReason::FakeIntent, "FakeIntent"},
    {FailureReason::ReceiptVerificationFailed, "ReceiptVerificationFailed"},
}};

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
