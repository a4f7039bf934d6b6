#pragma once

#include <cstdint>
#include <vector>

#include "foundation/json_codec.h"

namespace analytics {

// A user-funnel milestone, stored by its integer value; the milestones
// themselves belong to the funnel tracker.
enum class UserFunnel : std::int32_t;

// The milestones reached, in the order they were reached.
struct UserFunnelTrackerData {
  std::vector<UserFunnel> AchievedMilestones;

  bool operator==(const UserFunnelTrackerData&) const = default;
  GLIMO_JSON_RECORD(UserFunnelTrackerData, GLIMO_JSON_VERBATIM(AchievedMilestones))
};

}  // namespace analytics
