/*
 * Passes support-desk calls straight to a shared manager, keeping no state of its own beyond the
 * pointer to it.
 */
#pragma once

#include <memory>

#include "app/api/i_zendesk_service.h"
#include "device/api/i_zendesk_manager.h"

namespace app {

// Forwards to the support-desk manager.
class ZendeskService final : public IZendeskService {
 public:
  // The manager must not be null, as every method dereferences it unchecked.
  explicit ZendeskService(std::shared_ptr<Calmorren::Zendesk::IZendeskManager> zendeskManager)
      : zendeskManager_(std::move(zendeskManager)) {}

  engine::Task<> OpenSupportTicket() override { return zendeskManager_->OpenSupportTicket(); }
  engine::Task<> OpenHelpCenter() override { return zendeskManager_->OpenHelpCenter(); }
  // Takes a getter, not a value; it is moved on to the manager without being called here.
  void AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter) override {
    zendeskManager_->AddCustomField(std::move(fieldName), std::move(fieldGetter));
  }
  void DeleteUserInfo() override { zendeskManager_->DeleteUserInfo(); }
  // Not part of the overridden interface, like IsOpened below, so callers need the concrete type.
  void UpdateUserCredentials(Calmorren::Zendesk::UserCredentials credentials) {
    zendeskManager_->SetUserCredentials(std::move(credentials));
  }
  [[nodiscard]] bool IsOpened() const { return zendeskManager_->IsOpened(); }

 private:
  std::shared_ptr<Calmorren::Zendesk::IZendeskManager> zendeskManager_;
};

}  // namespace app
