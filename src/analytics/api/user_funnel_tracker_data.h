#pragma once

#include <cstdint>
#include <vector>

#include "analytics/api/user_funnel.h"
#include "foundation/json_codec.h"

namespace analytics {

// The milestones reached, in the order they were reached.
struct UserFunnelTrackerData {
  std::vector<UserFunnel> AchievedMilestones;

  bool operator==(const UserFunnelTrackerData&) const = default;
  GLIMO_JSON_RECORD(UserFunnelTrackerData, GLIMO_JSON_VERBATIM(AchievedMilestones))
};

}  // namespace analytics
