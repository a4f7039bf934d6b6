/*
 * Checks that the composer registers the density overrides with remote configuration and publishes
 * a proxy through which other code reaches the ads and the configuration. The fake provider stands
 * behind the proxy: it raises updates on request and refuses reads until it is initialised. The
 * proxy passes that refusal on to its caller.
 */
#include "ui/techart/tech_art_proxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ui/techart/tech_art_package_composer.h"

namespace CalMorren::TechArt {
namespace {

using Calmorren::RemoteConfig::ConfigRecord;
using Calmorren::RemoteConfig::ConfigType;

// Holds one overrides record once initialised.
class FakeProvider final : public Calmorren::RemoteConfig::IRemoteConfigProvider {
 public:
  std::shared_ptr<const DpiOverridesConfig> overrides;
  bool initialized = false;

  engine::Task<> FetchedConfigAppliedTask() override { co_return; }
  void Initialize() override { initialized = true; }
  // Throws before Initialize, so a read made too early is visible. Afterwards a null result means
  // no record, either because the type is another one or because the test has set none.
  ConfigRecord GetRecord(const ConfigType& type) override {
    if (!initialized) throw std::logic_error("not initialised");
    return type == ConfigType::Of<DpiOverridesConfig>() ? overrides : nullptr;
  }
  ConfigRecord GetBuiltInRecord(const ConfigType&) override { return nullptr; }
  void HandleFetchedConfig(const std::optional<std::string>&) override {}
  engine::Subscription SubscribeConfigFetched(std::function<void()>) override { return {}; }
  // Raises the update event synchronously, so a test can check its handler on the next line.
  void ApplyFetchedConfig() override { updated_(); }
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}

 private:
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

// Tests only compare its address; showing a video throws, so an unexpected call fails the test.
class NoAds final : public ads::IAdManager {
 public:
  ads::AdShowResult ShowRewardedVideo(const ads::RewardedVideoPlacement&) override { throw std::logic_error("no ads"); }
};

TEST(TechArtPackageComposerTest, RegistersTheOverridesAndPublishesTheServices) {
  Calmorren::RemoteConfig::RemoteConfigRegistry registry;
  FakeProvider provider;
  NoAds ads;
  TechArtPackageComposer composer(registry, nullptr, &ads, provider);
  const auto* definition = registry.Find(ConfigType::Of<DpiOverridesConfig>());
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(definition->Key(), "ios_screen_dpi_overrides");
  // The overrides are optional, so a configuration without them is valid.
  EXPECT_FALSE(definition->IsRequired());

  ITechArtProxy& proxy = *composer.Proxy();
  EXPECT_EQ(proxy.AdManager(), &ads);
  int updates = 0;
  // The subscription handle is kept in a local so that it lasts until the update is raised.
  auto updated = proxy.SubscribeRemoteConfigUpdated([&] { ++updates; });
  provider.ApplyFetchedConfig();
  EXPECT_EQ(updates, 1);

  EXPECT_THROW((void)proxy.GetDpiOverrides(), std::logic_error);  // before the provider is initialised
  provider.Initialize();
  // The provider returns a null record here, which the proxy turns into an empty set of overrides.
  EXPECT_TRUE(proxy.GetDpiOverrides().densities.empty());
  provider.overrides = std::make_shared<DpiOverridesConfig>(DpiOverridesConfig{{{"iPhone14,2", 470}}});
  // The record was replaced after the composer was built, so the proxy must ask the provider on
  // each call and not keep the earlier empty answer.
  EXPECT_EQ(proxy.GetDpiOverrides().densities.at("iPhone14,2"), 470);

  // A second composer replaces the registration in place.
  TechArtPackageComposer again(registry, nullptr, nullptr, provider);
  // Registration is keyed, so composing twice on one registry leaves a single definition.
  EXPECT_EQ(registry.ConfigDefinitions().size(), 1u);
}

TEST(LocalizationUtilsTest, ReturnsTheFallbackUnchanged) {
  EXPECT_EQ(LocalizationUtils::GetLocalizedText("menu.play", "Play"), "Play");
  EXPECT_EQ(LocalizationUtils::GetLocalizedText("", ""), "");
}

}  // namespace
}  // namespace CalMorren::TechArt
