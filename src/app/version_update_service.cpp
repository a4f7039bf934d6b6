/*
 * Translates the server's update request into an update type and pairs it with this application's
 * store page. Nothing is cached: each call asks the provider again, so the answer follows its
 * current request.
 */
#include "app/version_update_service.h"

#include "engine/runtime/application.h"

namespace app {

VersionUpdateData VersionUpdateService::UpdateData() const {
  return {GetVersionUpdateType(appInfoProvider_->UpdateRequest()), GetStorePageUrl()};
}

VersionUpdateType VersionUpdateService::GetVersionUpdateType(
    const std::optional<Calmorren::GameServer::Data::UpdateRequest>& updateRequest) {
  // Both the request and its type are optional, and either one missing means no update.
  if (!updateRequest || !updateRequest->Type) return VersionUpdateType::None;
  if (*updateRequest->Type == ForceUpdateTypeString) return VersionUpdateType::Force;
  if (*updateRequest->Type == SoftUpdateTypeString) return VersionUpdateType::Soft;
  return VersionUpdateType::None;
}

std::string VersionUpdateService::GetStorePageUrl() {
  return "market://details?id=" + engine::Application::Identifier();
}

}  // namespace app
