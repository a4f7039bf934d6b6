#pragma once

#include <memory>

#include "analytics/api/user_funnel_tracker_data.h"
#include "foundation/data_source.h"

namespace analytics {

// Which first-time milestones were already reported, across runs
// ("Analytics_UserFunnelData").
class UserFunnelTracker {
 public:
  // Loads the record once.
  explicit UserFunnelTracker(std::shared_ptr<Calmorren::Data::IMutableDataSource<UserFunnelTrackerData>> dataSource);

  [[nodiscard]] bool HasAchievedMilestonePreviously(UserFunnel milestone) const;
  // Appends the milestone and saves the whole record at once.
  void MarkAsAchieved(UserFunnel milestone);

 private:
  std::shared_ptr<Calmorren::Data::IMutableDataSource<UserFunnelTrackerData>> trackerDataSource_;
  UserFunnelTrackerData trackerData_;
};

}  // namespace analytics
