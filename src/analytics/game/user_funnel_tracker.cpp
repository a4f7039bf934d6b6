/*
 * Keeps the achieved milestones in memory, loaded at construction, and saves the whole list after
 * each addition. The data source must not be null.
 */
#include "analytics/game/user_funnel_tracker.h"

#include <algorithm>

namespace analytics {

UserFunnelTracker::UserFunnelTracker(
    std::shared_ptr<Calmorren::Data::IMutableDataSource<UserFunnelTrackerData>> dataSource)
    : trackerDataSource_(std::move(dataSource)),
      trackerData_(trackerDataSource_->Load().Result.value_or(UserFunnelTrackerData{})) {}

bool UserFunnelTracker::HasAchievedMilestonePreviously(UserFunnel milestone) const {
  return std::ranges::find(trackerData_.AchievedMilestones, milestone) != trackerData_.AchievedMilestones.end();
}

// Appends without looking for a duplicate; a repeated milestone is stored twice but the lookup
// answers the same.
void UserFunnelTracker::MarkAsAchieved(UserFunnel milestone) {
  trackerData_.AchievedMilestones.push_back(milestone);
  Calmorren::Data::LogIfSaveFailed(trackerDataSource_->Save(trackerData_), "Analytics_UserFunnelData");
}

}  // namespace analytics
