/*
 * Forwards each question about ads, purchases, store data and translations to the provider set for
 * it, and gives a neutral answer when there is none. Purchases and store metadata share one
 * provider, so both depend on the same composer. The provider is tested on each call, so one set
 * later takes effect from the next call on.
 */
#include "liveops/core/live_ops_process_delegate.h"

namespace Calmorren::LiveOps {
namespace {
constexpr const char* kNoAds = "Ads provider is not set. Add LiveOpsAdsComposer to IBuilder alongside LiveOpsComposer.";
constexpr const char* kNoPurchasing =
    "Purchasing provider is not set. Add LiveOpsPurchasingComposer to IBuilder alongside LiveOpsComposer.";
constexpr const char* kNoLocalisation =
    "Localisation provider is not set. Add LiveOpsLocalisationComposer to IBuilder alongside LiveOpsComposer.";
}  // namespace

LiveOpsProcessDelegate::LiveOpsProcessDelegate(Logging::ILoggerFactory& loggerFactory)
    : logger_(loggerFactory.GetLogger<LiveOpsProcessDelegate>({"KVRSDK", "LiveOps"})) {}

void LiveOpsProcessDelegate::LogMissing(const char* line) const {
  // Error() may give null; the line is then dropped and the caller still returns its neutral
  // answer.
  if (auto* error = logger_->Error()) error->Log(line);
}

bool LiveOpsProcessDelegate::HasCachedRewardedVideo() const {
  if (adsProvider_) return adsProvider_->HasCachedRewardedVideo();
  LogMissing(kNoAds);
  return false;
}

engine::Task<bool> LiveOpsProcessDelegate::MakePurchase(const Serialization::Json& offer) {
  if (purchasingProvider_) return purchasingProvider_->MakePurchase(offer);
  LogMissing(kNoPurchasing);
  // The missing provider is reported through the task's result, so a caller handles it as a
  // purchase that did not succeed.
  return engine::Task<bool>::FromResult(false);
}

std::optional<LiveOpsStoreProductMetadata> LiveOpsProcessDelegate::GetStoreProductMetadata(
    const std::string& storeProductId) const {
  if (purchasingProvider_) return purchasingProvider_->GetStoreProductMetadata(storeProductId);
  LogMissing(kNoPurchasing);
  return std::nullopt;
}

std::string LiveOpsProcessDelegate::GetTranslation(const std::string& key) const {
  if (localisationProvider_) return localisationProvider_->GetTranslation(key);
  LogMissing(kNoLocalisation);
  return key;
}

}  // namespace Calmorren::LiveOps
