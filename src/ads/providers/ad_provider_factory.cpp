/*
 * Builds the primary ad provider by name. Create first fills the registry, then settles the name
 * and runs the function registered under it, so a provider is constructed only when it is chosen.
 */
#include "ads/providers/ad_provider_factory.h"

#include <algorithm>

#include "ads/providers/ads_facade.h"
#include "ads/providers/dummy_ad_provider.h"
#include "engine/prefs/player_prefs.h"
#include "foundation/logger_factory.h"

namespace ads {

using Calmorren::Logging::Log;

DefaultAdProviderFactory::Registrations::iterator DefaultAdProviderFactory::Find(const std::string& name) {
  return std::ranges::find(adProviderFactories_, name, [](const auto& entry) { return entry.first; });
}

// Replacing in place means that a repeated Create, which registers everything again, adds no
// duplicates.
void DefaultAdProviderFactory::Register(const std::string& name, ProviderFunction make) {
  const auto it = Find(name);
  if (it != adProviderFactories_.end())
    it->second = std::move(make);
  else
    adProviderFactories_.emplace_back(name, std::move(make));
}

void DefaultAdProviderFactory::RegisterAdProviders() {
  SetDefaultName(DummyAdProvider::kName);
  Register(DummyAdProvider::kName, [] { return std::make_shared<DummyAdProvider>(); });
  // The last default set wins, so "max" replaces "dummy" as the fallback.
  SetDefaultName("max");
  Register("max", makeMax_);
}

std::shared_ptr<AdProvider> DefaultAdProviderFactory::Create() {
  RegisterAdProviders();
  std::string names;
  for (const auto& [name, make] : adProviderFactories_) names += (names.empty() ? "" : ", ") + name;
  Log::Info("[KVRSDK][Ads] Available ad providers: [" + names + "]");
  std::string name = adManager_.Config().Mediation().value_or(defaultAdProviderName_);
  // Read after the configuration, so the stored preference has the last word.
  if (engine::PlayerPrefs::HasKey(kOverridePrefsKey)) name = engine::PlayerPrefs::GetString(kOverridePrefsKey);
  auto chosen = Find(name);
  if (chosen == adProviderFactories_.end()) {
    Log::Error("[KVRSDK][Ads] Unknown AdProvider name \"" + name + "\". Falling back to \"" + defaultAdProviderName_ +
               "\"");
    name = defaultAdProviderName_;
    // Relies on the default being registered, which an override of RegisterAdProviders must also
    // see to.
    chosen = Find(name);
  }
  Log::Info("[KVRSDK][Ads] Using AdProvider \"" + name + "\"");
  return chosen->second();
}

}  // namespace ads
