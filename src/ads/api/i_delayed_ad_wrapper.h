#pragma once

#include "ads/api/ad_show_result.h"

namespace ads {

// A show prepared by the manager and run later: Show skips the checks that
// handed the wrapper out.
class IDelayedAdWrapper {
 public:
  virtual ~IDelayedAdWrapper() = default;
  virtual AdShowResult Show() = 0;
};

}  // namespace ads
