#pragma once

#include <string_view>

namespace Calmorren::LiveOps {

// The first tag of every live-ops logger.
inline constexpr std::string_view kSdkTag = "KVRLiveOps";

}  // namespace Calmorren::LiveOps
