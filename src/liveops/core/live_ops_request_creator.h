#pragma once

#include <functional>
#include <memory>
#include <string>

#include "liveops/core/live_ops_user.h"
#include "liveops/core/platform_blocker_request_handler.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

inline constexpr const char* kSdkVersion = "5.2.1";

// The local offset from UTC as [-]hh:mm:ss ("05:30:00", "-05:00:00").
std::string UtcOffsetText(std::chrono::seconds offset);
// The local time zone's offset at the current local time.
std::chrono::seconds CurrentUtcOffset();

// Fills the common request from the user state and the values fixed at
// start. "triggers" is left absent (null) for the handlers that send them.
class LiveOpsRequestBuilder {
 public:
  struct Values {
    std::string appId;
    std::string utcOffset;
    std::function<std::string()> deviceUniqueIdentifier;
    std::shared_ptr<IPlatformProvider> platformProvider;
  };
  LiveOpsRequestBuilder(std::shared_ptr<LiveOpsUser> liveOpsUser, Values values)
      : liveOpsUser_(std::move(liveOpsUser)), values_(std::move(values)) {}

  void Build(LiveOpsRequest& request) const;

 private:
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
  Values values_;
};

// A new request per call, so each carries its own snapshot of the
// attributes.
class LiveOpsRequestCreator {
 public:
  explicit LiveOpsRequestCreator(std::shared_ptr<const LiveOpsRequestBuilder> liveOpsRequestBuilder)
      : liveOpsRequestBuilder_(std::move(liveOpsRequestBuilder)) {}

  [[nodiscard]] LiveOpsRequest Create() const {
    LiveOpsRequest request;
    liveOpsRequestBuilder_->Build(request);
    return request;
  }

 private:
  std::shared_ptr<const LiveOpsRequestBuilder> liveOpsRequestBuilder_;
};

}  // namespace Calmorren::LiveOps
