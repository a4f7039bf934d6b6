#include "ads/core/ads_config_manager.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

template <class Entries>
auto FindKey(Entries& entries, const std::string& key) {
  return std::ranges::find(entries, key, [](const auto& entry) { return entry.first; });
}

}  // namespace

void AdsConfigManager::Init() {
  if (initialized_) return;
  configUpdated_ = proxy_.RemoteConfig().Updated().Subscribe([this] { UpdateConfig(); });
  UpdateConfig();
  initialized_ = true;
}

void AdsConfigManager::UpdateConfig() {
  config_ = proxy_.RemoteConfig().AdsConfig().value_or(AdsConfig{});
  auto& logger = Calmorren::Logging::Log::Logger();
  if (auto* verbose = logger.Verbose())
    verbose->Log("[KVRSDK][Ads] AdsConfig:\n " + Calmorren::Serialization::ToJson(config_).dump(2));
}

void AdsConfigManager::RegisterCustomCounter(const std::string& key, std::function<int()> accessFunc) {
  if (FindKey(customCounters_, key) != customCounters_.end()) return;
  const int baseline = accessFunc();
  customCounters_.emplace_back(key, CustomCounter{std::move(accessFunc), baseline});
}

void AdsConfigManager::UnregisterCustomCounter(const std::string& key) {
  std::erase_if(customCounters_, [&](const auto& entry) { return entry.first == key; });
}

std::optional<int> AdsConfigManager::CustomCounterBaseline(const std::string& key) const {
  const auto it = FindKey(customCounters_, key);
  if (it == customCounters_.end()) return std::nullopt;
  return it->second.cachedValue;
}

void AdsConfigManager::RegisterInterstitialRestriction(const std::string& analyticsKey, Restriction restriction) {
  const auto it = FindKey(interstitialRestrictions_, analyticsKey);
  if (it != interstitialRestrictions_.end())
    it->second = std::move(restriction);
  else
    interstitialRestrictions_.emplace_back(analyticsKey, std::move(restriction));
}

void AdsConfigManager::UnregisterInterstitialRestriction(const std::string& analyticsKey) {
  std::erase_if(interstitialRestrictions_, [&](const auto& entry) { return entry.first == analyticsKey; });
}

bool AdsConfigManager::RunRestrictions(const std::string& placementId,
                                       Calmorren::Analytics::AnalyticsMap& payload) const {
  bool all = true;
  // A copy: a restriction may register or unregister others.
  const auto restrictions = interstitialRestrictions_;
  for (const auto& [key, restriction] : restrictions) {
    bool passed = false;
    try {
      passed = restriction(placementId);
    } catch (const std::exception& error) {
      Calmorren::Logging::Log::Warning("[KVRSDK][Ads] Restriction \"" + key + "\" failed -> False");
      engine::Log::Exception(error);
    }
    payload.Set(key, passed);
    all = all && passed;
  }
  return all;
}

}  // namespace ads
