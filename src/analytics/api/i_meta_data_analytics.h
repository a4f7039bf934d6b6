#pragma once

#include <string>

namespace analytics {

// The metadata that decorates the analytics events sent after it is set.
class IMetaDataAnalytics {
 public:
  virtual ~IMetaDataAnalytics() = default;
  [[nodiscard]] virtual const std::string& ScreenName() const = 0;
  virtual void SetScreenName(std::string screenName) = 0;
};

}  // namespace analytics
