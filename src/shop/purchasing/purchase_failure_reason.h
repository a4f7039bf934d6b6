#pragma once

#include <cstdint>
#include <string_view>

#include "shop/api/failure_reason.h"

namespace Calmorren::Purchasing {

// A store reason or a server intent answer, by number; a number the
// enumeration does not define is Unknown.
FailureReason FailureReasonOf(std::int32_t number);
std::string_view ToString(FailureReason reason);

}  // namespace Calmorren::Purchasing
