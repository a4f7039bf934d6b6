#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "device/api/i_zendesk_manager.h"
#include "device/support/zendesk_fields_provider.h"
#include "engine/assets/prefab.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"
#include "platform/zendesk/zendesk_sdk.h"

namespace Calmorren::Zendesk {

// Loads the support desk's scene asset "Zendesk".
class ZendeskFactory {
 public:
  explicit ZendeskFactory(Logging::ILoggerFactory& loggerFactory);
  // None (and an error line) when the asset is missing.
  [[nodiscard]] std::shared_ptr<const engine::Prefab> Load() const;

 private:
  std::shared_ptr<Logging::ILogger<ZendeskFactory>> logger_;
};

// Opens a fresh copy of the support desk for each screen, hands it the
// stored credentials and the invisible ticket fields, reports the screens
// to analytics, and destroys the copy when the desk's UI closes.
class ZendeskManager final : public IZendeskManager {
 public:
  ZendeskManager(Logging::ILoggerFactory& loggerFactory,
                 std::shared_ptr<Data::IMutableDataSource<Zendesk::UserCredentials>> dataSource,
                 std::shared_ptr<ZendeskFieldsProvider> fieldsProvider, std::shared_ptr<IZendeskAnalytics> analytics,
                 const ZendeskFactory& factory);
  ~ZendeskManager() override;
  ZendeskManager(const ZendeskManager&) = delete;
  ZendeskManager& operator=(const ZendeskManager&) = delete;

  [[nodiscard]] bool IsOpened() const override { return isOpened_; }
  [[nodiscard]] const std::optional<Zendesk::UserCredentials>& UserCredentials() const override {
    return userCredentials_;
  }
  void SetUserCredentials(std::optional<Zendesk::UserCredentials> credentials) override;
  // An opening started while another waits for its copy replaces it; the
  // earlier one then ends as canceled.
  engine::Task<> OpenSupportTicket() override { return Open(false); }
  engine::Task<> OpenHelpCenter() override { return Open(true); }
  void AddCustomField(std::string fieldName, std::function<std::string()> fieldGetter) override;
  void DeleteUserInfo() override;

  // The copy while one exists.
  [[nodiscard]] platform::zendesk::ZendeskMain* Instance() const { return zendeskInstance_.get(); }

 private:
  using InitialisationStatus = platform::zendesk::InitialisationStatus;

  engine::Task<> Open(bool helpCenter);
  void Subscribe(platform::zendesk::ZendeskMain& main);
  void HandOver();
  void DestroyCopy();

  std::shared_ptr<Logging::ILogger<ZendeskManager>> _logger;
  std::shared_ptr<ZendeskFieldsProvider> _zendeskFieldsProvider;
  std::shared_ptr<Data::IMutableDataSource<Zendesk::UserCredentials>> _dataSource;
  std::shared_ptr<IZendeskAnalytics> _analytics;
  std::shared_ptr<const engine::Prefab> asset_;
  engine::ObjectRef<platform::zendesk::ZendeskMain> zendeskInstance_;
  std::optional<Zendesk::UserCredentials> userCredentials_;
  bool isOpened_ = false;
  std::optional<engine::TaskCompletionSource<InitialisationStatus>> initialisation_;
  std::vector<engine::Subscription> sdkEvents_;
  // Cancelled in the destructor: an initialisation still waiting then ends.
  engine::CancellationTokenSource destroyed_;
};

}  // namespace Calmorren::Zendesk
