#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/providers/ad_provider.h"

namespace ads {

class IAdsFacade;

// Chooses the primary (mediation) provider.
class IAdProviderFactory {
 public:
  virtual ~IAdProviderFactory() = default;
  virtual std::shared_ptr<AdProvider> Create() = 0;
};

// Knows "dummy" and "max" ("max" the default). The name comes from the
// configuration's mediation (never filled by a document), replaced by the
// preference "KVR_AdManager_AdProviderNameOverride" when it is set; an
// unknown name falls back to the default with an error line.
class DefaultAdProviderFactory : public IAdProviderFactory {
 public:
  static constexpr const char* kOverridePrefsKey = "KVR_AdManager_AdProviderNameOverride";

  using ProviderFunction = std::function<std::shared_ptr<AdProvider>()>;

  // `makeMax` builds the mediation adapter.
  DefaultAdProviderFactory(const IAdsFacade& adManager, ProviderFunction makeMax)
      : adManager_(adManager), makeMax_(std::move(makeMax)) {}

  std::shared_ptr<AdProvider> Create() override;

 protected:
  virtual void RegisterAdProviders();
  // Registers or replaces `name`, keeping its first place.
  void Register(const std::string& name, ProviderFunction make);
  void SetDefaultName(std::string name) { defaultAdProviderName_ = std::move(name); }

 private:
  using Registrations = std::vector<std::pair<std::string, ProviderFunction>>;
  [[nodiscard]] Registrations::iterator Find(const std::string& name);

  const IAdsFacade& adManager_;
  ProviderFunction makeMax_;
  std::string defaultAdProviderName_;
  Registrations adProviderFactories_;
};

}  // namespace ads
