#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "liveops/core/device_unique_identifier.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/i_request_builder.h"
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
class LiveOpsRequestBuilder final : public IRequestBuilder<LiveOpsRequest> {
 public:
  struct Values {
    std::string appId;
    std::string utcOffset;
    std::shared_ptr<const IDeviceUniqueIdentifier> deviceUniqueIdentifier;
    std::shared_ptr<IPlatformProvider> platformProvider;
  };
  LiveOpsRequestBuilder(std::shared_ptr<LiveOpsUser> liveOpsUser, Values values)
      : liveOpsUser_(std::move(liveOpsUser)), values_(std::move(values)) {}

  void Build(LiveOpsRequest& request) override;

 private:
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
  Values values_;
};

// A new request per call, so each carries its own snapshot of the
// attributes.
class LiveOpsRequestCreator final : public ILiveOpsRequestCreator<LiveOpsRequest> {
 public:
  explicit LiveOpsRequestCreator(std::shared_ptr<IRequestBuilder<LiveOpsRequest>> liveOpsRequestBuilder)
      : liveOpsRequestBuilder_(std::move(liveOpsRequestBuilder)) {}

  [[nodiscard]] LiveOpsRequest Create() const override {
    LiveOpsRequest request;
    liveOpsRequestBuilder_->Build(request);
    return request;
  }

 private:
  std::shared_ptr<IRequestBuilder<LiveOpsRequest>> liveOpsRequestBuilder_;
};

}  // namespace Calmorren::LiveOps
