/*
 * Formats the UTC offset and fills the common request from the user state and the values fixed at
 * start.
 */
#include "liveops/core/live_ops_request_creator.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/runtime/application.h"

namespace Calmorren::LiveOps {

std::string UtcOffsetText(std::chrono::seconds offset) {
  const bool west = offset.count() < 0;
  // The sign comes off first so that division and remainder work on a positive count: -19800
  // becomes 19800, giving 5, 30 and 0, so "-05:30:00".
  const long long total = west ? -offset.count() : offset.count();
  return fmt::format("{}{:02}:{:02}:{:02}", west ? "-" : "", total / 3600, total / 60 % 60, total % 60);
}

std::chrono::seconds CurrentUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

void LiveOpsRequestBuilder::Build(LiveOpsRequest& request) {
  request.appId = values_.appId;
  request.installId = liveOpsUser_->InstallId();
  request.appVersion = engine::Application::Version();
  request.platform = values_.platformProvider->GetPlatform();
  request.LiveOpsVersion = kSdkVersion;
  // Taken from the values given at construction, so a time zone or daylight-saving change after
  // that does not show in later requests.
  request.UtcOffset = values_.utcOffset;
  std::vector<LiveOpsRequest::Attribute> attributes;
  for (const auto& [key, value] : liveOpsUser_->Attributes().items()) attributes.push_back({key, {value}});
  request.Attributes = std::move(attributes);
  request.Idfv = values_.deviceUniqueIdentifier->GetDeviceUniqueIdentifier();
}

}  // namespace Calmorren::LiveOps
