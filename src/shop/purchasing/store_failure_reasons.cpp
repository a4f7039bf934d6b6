#include "shop/purchasing/store_failure_reasons.h"

#include <array>

namespace Calmorren::Purchasing {
namespace {

template <std::size_t N, class Enum>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view("Unknown");
}

}  // namespace

std::string_view ToString(StorePurchaseFailureReason reason) {
  static constexpr std::array<std::string_view, 8> kNames{
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  return NameOf(kNames, reason);
}

std::string_view ToString(StoreInitFailureReason reason) {
  static constexpr std::array<std::string_view, 3> kNames{"PurchasingUnavailable", "NoProductsAvailable",
                                                          "AppNotKnown"};
  return NameOf(kNames, reason);
}

}  // namespace Calmorren::Purchasing
