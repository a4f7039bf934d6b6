#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/json_codec.h"
#include "foundation/logger_factory.h"

namespace Calmorren::LiveOps {

struct LiveOpsStoreProductMetadata {
  std::string LocalizedPriceString;
  double LocalizedPrice = 0;
  std::string IsoCurrencyCode;
};

// What live-ops popups need from the app. `offer` is a catalogue offer as
// the server sent it.
class ILiveOpsProcessDelegate {
 public:
  virtual ~ILiveOpsProcessDelegate() = default;
  [[nodiscard]] virtual bool HasCachedRewardedVideo() const = 0;
  virtual engine::Task<bool> MakePurchase(const Serialization::Json& offer) = 0;
  [[nodiscard]] virtual std::optional<LiveOpsStoreProductMetadata> GetStoreProductMetadata(
      const std::string& storeProductId) const = 0;
  [[nodiscard]] virtual std::string GetTranslation(const std::string& key) const = 0;
};

class ILiveOpsAdsProvider {
 public:
  virtual ~ILiveOpsAdsProvider() = default;
  [[nodiscard]] virtual bool HasCachedRewardedVideo() const = 0;
};

class ILiveOpsPurchasingProvider {
 public:
  virtual ~ILiveOpsPurchasingProvider() = default;
  virtual engine::Task<bool> MakePurchase(const Serialization::Json& offer) = 0;
  [[nodiscard]] virtual std::optional<LiveOpsStoreProductMetadata> GetStoreProductMetadata(
      const std::string& storeProductId) const = 0;
};

class ILiveOpsLocalisationProvider {
 public:
  virtual ~ILiveOpsLocalisationProvider() = default;
  [[nodiscard]] virtual std::string GetTranslation(const std::string& key) const = 0;
};

class ILiveOpsProcessDelegateSetup {
 public:
  virtual ~ILiveOpsProcessDelegateSetup() = default;
  virtual void SetPurchasingProvider(std::shared_ptr<ILiveOpsPurchasingProvider> provider) = 0;
  virtual void SetAdsProvider(std::shared_ptr<ILiveOpsAdsProvider> provider) = 0;
  virtual void SetLocalisationProvider(std::shared_ptr<ILiveOpsLocalisationProvider> provider) = 0;
};

// The host's delegate: each answer comes from its provider; while a
// provider is missing every call logs an error naming the composer to add
// and answers false, no metadata or the key itself.
class LiveOpsProcessDelegate final : public ILiveOpsProcessDelegate, public ILiveOpsProcessDelegateSetup {
 public:
  explicit LiveOpsProcessDelegate(Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] bool HasCachedRewardedVideo() const override;
  engine::Task<bool> MakePurchase(const Serialization::Json& offer) override;
  [[nodiscard]] std::optional<LiveOpsStoreProductMetadata> GetStoreProductMetadata(
      const std::string& storeProductId) const override;
  [[nodiscard]] std::string GetTranslation(const std::string& key) const override;

  void SetPurchasingProvider(std::shared_ptr<ILiveOpsPurchasingProvider> provider) override {
    purchasingProvider_ = std::move(provider);
  }
  void SetAdsProvider(std::shared_ptr<ILiveOpsAdsProvider> provider) override { adsProvider_ = std::move(provider); }
  void SetLocalisationProvider(std::shared_ptr<ILiveOpsLocalisationProvider> provider) override {
    localisationProvider_ = std::move(provider);
  }

 private:
  void LogMissing(const char* line) const;

  std::shared_ptr<Logging::ILogger<LiveOpsProcessDelegate>> logger_;
  std::shared_ptr<ILiveOpsPurchasingProvider> purchasingProvider_;
  std::shared_ptr<ILiveOpsAdsProvider> adsProvider_;
  std::shared_ptr<ILiveOpsLocalisationProvider> localisationProvider_;
};

}  // namespace Calmorren::LiveOps
