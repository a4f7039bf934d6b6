/*
 * Checks the mapping from raw failure numbers to FailureReason, and from there to the printed
 * name, with one table of numbers.
 */
#include "shop/purchasing/purchase_failure_reason.h"

#include <gtest/gtest.h>

namespace Calmorren::Purchasing {
namespace {

// A number without a reason of its own must not be cast through: 4000 and -1 both give Unknown,
// while 4102 gives InvalidProduct.
TEST(FailureReasonOf, DefinedNumbersKeepTheirValueOthersAreUnknown) {
  const struct {
    std::int32_t number;
    FailureReason expected;
    std::string_view name;
  } cases[] = {{0, FailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
               {4, FailureReason::UserCancelled, "UserCancelled"},
               {8, FailureReason::Unknown, "Unknown"},
               {4000, FailureReason::Unknown, "Unknown"},
               {4102, FailureReason::InvalidProduct, "InvalidProduct"},
               {4105, FailureReason::FakeIntent, "FakeIntent"},
               {4106, FailureReason::ReceiptVerificationFailed, "ReceiptVerificationFailed"},
               {-1, FailureReason::Unknown, "Unknown"}};
  for (const auto& c : cases) {
    // Names the failing number, since every row shares the same two checks.
    SCOPED_TRACE(c.number);
    EXPECT_EQ(FailureReasonOf(c.number), c.expected);
    EXPECT_EQ(ToString(FailureReasonOf(c.number)), c.name);
  }
}

}  // namespace
}  // namespace Calmorren::Purchasing
