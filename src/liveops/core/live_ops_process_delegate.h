#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/json_codec.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_live_ops_process_delegate.h"

namespace Calmorren::LiveOps {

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
