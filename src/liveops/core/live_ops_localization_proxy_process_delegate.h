#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "liveops/core/live_ops_process_delegate.h"

namespace Calmorren::LiveOps {

// The delegate popups see: rewarded-video readiness, purchases and store
// data come from the host's delegate; translations come straight from the
// localisation package, so they work without a host localisation provider.
class LiveOpsLocalizationProxyProcessDelegate final : public ILiveOpsProcessDelegate {
 public:
  // The package's lookup in the current language; its answer for a missing
  // term is passed on unchanged.
  using Translate = std::function<std::string(const std::string& key)>;

  // Without a host delegate the host's answers are the neutral ones; without
  // a lookup a key is its own translation.
  LiveOpsLocalizationProxyProcessDelegate(std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                                          Translate translate)
      : liveOpsProcessDelegate_(std::move(liveOpsProcessDelegate)), translate_(std::move(translate)) {}

  [[nodiscard]] bool HasCachedRewardedVideo() const override {
    return liveOpsProcessDelegate_ && liveOpsProcessDelegate_->HasCachedRewardedVideo();
  }
  engine::Task<bool> MakePurchase(const Serialization::Json& offer) override {
    if (!liveOpsProcessDelegate_) return engine::Task<bool>::FromResult(false);
    return liveOpsProcessDelegate_->MakePurchase(offer);
  }
  [[nodiscard]] std::optional<LiveOpsStoreProductMetadata> GetStoreProductMetadata(
      const std::string& storeProductId) const override {
    if (!liveOpsProcessDelegate_) return std::nullopt;
    return liveOpsProcessDelegate_->GetStoreProductMetadata(storeProductId);
  }
  [[nodiscard]] std::string GetTranslation(const std::string& key) const override {
    return translate_ ? translate_(key) : key;
  }

 private:
  std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate_;
  Translate translate_;
};

}  // namespace Calmorren::LiveOps
