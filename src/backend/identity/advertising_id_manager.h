/*
 * Offers the current advertising id, its consent status and a changed event on top of a platform
 * plug-in. The factory joins the manager to its plug-in and its file, and the composer holds the
 * finished manager for the host.
 */
#pragma once

#include <memory>
#include <string>

#include "backend/api/i_advertising_id_manager.h"
#include "backend/identity/advertising_id_plugin.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::AdvertisingId {

class AdvertisingIdManager final : public IAdvertisingIdManager {
 public:
  // Reads the stored id from `advertisingIdDataSource` (a raw text file).
  AdvertisingIdManager(std::shared_ptr<IAdvertisingIdPlugin> advertisingIdPlugin,
                       std::shared_ptr<Data::IMutableDataSource<std::string>> advertisingIdDataSource);

  AdvertisingIdChangedEvent& AdvertisingIdChanged() override { return advertisingIdChanged_; }
  // Returns a reference to the member, so a later fetch can change the text behind it; copy it to
  // keep the old id.
  [[nodiscard]] const std::string& AdvertisingId() const override { return advertisingId_; }
  [[nodiscard]] AuthorizationStatus Status() const override { return _advertisingIdPlugin->Status(); }
  engine::Task<AuthorizationStatus> Authorize() override;
  engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool shouldTriggerChangedEvent) override;
  // Holds one listener at a time: a new one replaces the last, and null stops the consent report.
  void RegisterAnalyticsEventListener(std::shared_ptr<IAdvertisingIdAnalyticsEventListener> listener) override {
    _analytics = std::move(listener);
  }

 private:
  // The plug-in's answer: the id, or the zero id while tracking is off.
  engine::Task<std::string> RequestAdvertisingId(engine::CancellationToken cancellation);

  AdvertisingIdChangedEvent advertisingIdChanged_;
  // Declared before the data source because the constructor loads the id through a parameter that
  // the data source's initialiser then moves from.
  std::string advertisingId_;
  std::shared_ptr<IAdvertisingIdAnalyticsEventListener> _analytics;
  std::shared_ptr<IAdvertisingIdPlugin> _advertisingIdPlugin;
  std::shared_ptr<Data::IMutableDataSource<std::string>> _advertisingIdDataSource;
};

struct AdvertisingIdManagerFactory {
  static std::shared_ptr<IAdvertisingIdPlugin> CreateAdvertisingIdPlugin();
  // Over the Android plug-in and "AdvertisingId/AdvertisingIdData.json".
  static std::shared_ptr<IAdvertisingIdManager> Create();
};

class AdvertisingIdComposer final : public Host::Builder::IHostComposer {
 public:
  // The manager is complete once the composer is constructed, so it can be passed on before
  // Initialize runs.
  AdvertisingIdComposer() : AdvertisingIdManager(AdvertisingIdManagerFactory::Create()) {}
  void Initialize() override {}

  const std::shared_ptr<IAdvertisingIdManager> AdvertisingIdManager;
};

}  // namespace Calmorren::AdvertisingId
