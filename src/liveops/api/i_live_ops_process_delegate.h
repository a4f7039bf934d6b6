/*
 * Interfaces through which live-ops popups reach ads, purchasing and translations. The delegate's
 * four calls reappear with the same signatures in three narrower providers, and the setup
 * interface takes one provider of each kind, so one object can implement delegate and setup and
 * forward each call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/json_codec.h"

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
  // `offer` is a reference: an implementation that still needs it after suspending must copy it
  // first, unless the caller keeps the JSON alive until the task ends.
  virtual engine::Task<bool> MakePurchase(const Serialization::Json& offer) = 0;
  // The empty optional keeps "no metadata" distinct from a filled struct whose price is 0.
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
  // Passed by value, so an implementation can share ownership and outlive the caller's own
  // pointer.
  virtual void SetPurchasingProvider(std::shared_ptr<ILiveOpsPurchasingProvider> provider) = 0;
  virtual void SetAdsProvider(std::shared_ptr<ILiveOpsAdsProvider> provider) = 0;
  virtual void SetLocalisationProvider(std::shared_ptr<ILiveOpsLocalisationProvider> provider) = 0;
};

}  // namespace Calmorren::LiveOps
