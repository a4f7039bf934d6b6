/*
 * Turns store failure reasons into text, purchase failures through the shared purchase reason and
 * initialisation failures through a table indexed by the reason's number.
 */
#include "shop/purchasing/store_failure_reasons.h"

#include <array>

#include "shop/purchasing/purchase_failure_reason.h"

namespace Calmorren::Purchasing {

// A purchase failure keeps the store's number and name.
std::string_view ToString(StorePurchaseFailureReason reason) {
  return ToString(FailureReasonOf(static_cast<std::int32_t>(reason)));
}

std::string_view ToString(StoreInitFailureReason reason) {
  static constexpr std::array<std::string_view, 3> kNames{"PurchasingUnavailable", "NoProductsAvailable",
                                                          "AppNotKnown"};
  // A negative number becomes a huge index, so one bound check covers both ends; 3 gives
  // "Unknown".
  const auto index = static_cast<std::size_t>(reason);
  return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace Calmorren::Purchasing
