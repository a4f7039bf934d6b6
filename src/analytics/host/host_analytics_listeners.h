/*
 * Adapters that forward provider callbacks to the analytics hub as events. Each callback locks a
 * weak pointer to the hub, sends one matching event if the hub still exists, and otherwise does
 * nothing.
 */
#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_remote_config_analytics_event_listener.h"

namespace Calmorren::Analytics {

// Remote configuration outcomes as analytics events. The listeners do not
// own the hub: the providers holding them are read by the hub's own proxy.
class RemoteConfigEventListener final : public RemoteConfig::IRemoteConfigAnalyticsEventListener {
 public:
  // Takes a weak pointer, so a provider that keeps this listener does not extend the hub's life.
  explicit RemoteConfigEventListener(std::weak_ptr<IAnalytics> analytics) : analytics_(std::move(analytics)) {}

  void OnConfigSaved(const std::string& hash) override {
    // The locked pointer keeps the hub alive until the send returns; an outcome that arrives after
    // the hub is gone is dropped.
    if (const auto analytics = analytics_.lock()) analytics->SendRemoteConfigSavedEvent(hash);
  }
  void OnConfigSaveFailed(const std::string& message) override {
    if (const auto analytics = analytics_.lock()) analytics->SendRemoteConfigSaveFailedEvent(message);
  }
  // The source arrives as a view and is copied into a string for the event, while the optional url
  // is handed on as received, absent or not.
  void OnConfigLoadFailed(std::string_view source, const std::string& message,
                          const std::optional<std::string>& url) override {
    if (const auto analytics = analytics_.lock())
      analytics->SendRemoteConfigLoadFailedEvent(std::string(source), message, url);
  }
  void OnConfigValidationFailed(std::string_view source, const std::string& message,
                                const std::optional<std::string>& url) override {
    if (const auto analytics = analytics_.lock())
      analytics->SendRemoteConfigValidationFailedEvent(std::string(source), message, url);
  }

 private:
  std::weak_ptr<IAnalytics> analytics_;
};

// Reports a granted advertising-id consent, with the same weak link to the hub as the listener
// above.
class AdvertisingIdEventListener final : public AdvertisingId::IAdvertisingIdAnalyticsEventListener {
 public:
  explicit AdvertisingIdEventListener(std::weak_ptr<IAnalytics> analytics) : analytics_(std::move(analytics)) {}
  void OnAdvertisingIdConsentGranted() override {
    if (const auto analytics = analytics_.lock()) analytics->SendAdvertisingIdConsentEvent();
  }

 private:
  std::weak_ptr<IAnalytics> analytics_;
};

}  // namespace Calmorren::Analytics
