/*
 * Looks up asset keys through a locator that puts the active skin's id in place of {SkinId}. The
 * fixture fills a catalog with a few finished keys and adds it to Addressables; the locator gets
 * that Addressables and a fixed configuration, rewrites the key and finds the result in the
 * catalog. Some tests call Locate directly, and one adds the locator to Addressables to check the
 * whole way round.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/addressables.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "ui/helpers/skin_resource_locator.h"

namespace ui::helpers {
namespace {

// Hands out one set answer. An empty optional stands for no configuration at all, which differs
// from a configuration without a skin id.
class FixedConfig final : public IReskinnerConfigProvider {
 public:
  explicit FixedConfig(std::optional<ReskinnerConfig> config) : config_(std::move(config)) {}
  [[nodiscard]] std::optional<ReskinnerConfig> GetReskinnerConfig() const override { return config_; }

 private:
  std::optional<ReskinnerConfig> config_;
};

// An asset reference: a key that is not an address.
struct AssetReference {
  std::string guid;
};

class SkinResourceLocatorTest : public ::testing::Test {
 protected:
  SkinResourceLocatorTest() {
    auto catalog = std::make_shared<engine::ResourceLocator>("catalog");
    // The third key is what Popup_{SkinId} turns into for a skin named {SkinId}x. As it is in the
    // catalog, the refusal of that skin cannot be mistaken for a missing asset.
    for (const char* key : {"Popup_Classic", "Icon_Classic_Classic", "Popup_{SkinId}x"})
      catalog->Add({key, std::string(key) + ".png", "Texture", {}});
    addressables().AddResourceLocator(catalog);
  }
  engine::Addressables& addressables() { return loop_.Service<engine::Addressables>(); }

  engine::PlayerLoop loop_;
};

TEST_F(SkinResourceLocatorTest, RedirectsOnlyStringKeysWithThePlaceholder) {
  struct Case {
    std::optional<std::string> skin;
    std::any key;
    std::optional<std::string> found;  // the internal id of the first location
  };
  // The AssetReference holds the placeholder in its guid but is no string, so it is not rewritten.
  // The Missing key becomes Missing_Classic, which the catalog lacks.
  const Case cases[] = {
      {"Classic", std::string("Popup_{SkinId}"), "Popup_Classic.png"},
      {"Classic", std::string("Icon_{SkinId}_{SkinId}"), "Icon_Classic_Classic.png"},  // both replaced
      {"Classic", std::string("Popup_Classic"), std::nullopt},                         // left to the catalog
      {"Classic", AssetReference{"Popup_{SkinId}"}, std::nullopt},
      {"Classic", std::string("Missing_{SkinId}"), std::nullopt},
      {"", std::string("Popup_{SkinId}"), std::nullopt},
      {std::nullopt, std::string("Popup_{SkinId}"), std::nullopt},
  };
  for (const Case& c : cases) {
    const FixedConfig configs(ReskinnerConfig{c.skin});
    const SkinResourceLocator locator(addressables(), configs);
    // Filled beforehand, so the checks also show that a failed Locate empties the list instead of
    // leaving old results in it.
    std::vector<engine::ResourceLocation> locations{{"stale", "stale", "", {}}};
    const bool located = locator.Locate(c.key, "", locations);
    EXPECT_EQ(located, c.found.has_value()) << c.skin.value_or("<none>");
    if (c.found) {
      ASSERT_FALSE(locations.empty());
      EXPECT_EQ(locations.front().internal_id, *c.found);
    } else {
      EXPECT_TRUE(locations.empty());
    }
  }
  const FixedConfig none(std::nullopt);
  std::vector<engine::ResourceLocation> locations;
  EXPECT_FALSE(SkinResourceLocator(addressables(), none).Locate(std::string("Popup_{SkinId}"), "", locations));
}

TEST_F(SkinResourceLocatorTest, AddressablesAnswerSkinKeysOnceTheLocatorIsAdded) {
  // The catalog alone has no such key; the same call gives nothing again once the locator is
  // removed.
  EXPECT_TRUE(addressables().Locate("Popup_{SkinId}").empty());
  const FixedConfig configs(ReskinnerConfig{"Classic"});
  auto locator = std::make_shared<SkinResourceLocator>(addressables(), configs);
  addressables().AddResourceLocator(locator);
  const auto found = addressables().Locate("Popup_{SkinId}");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].primary_key, "Popup_Classic");
  // Keys are rewritten as they are asked for, so the locator lists none of its own.
  EXPECT_TRUE(locator->Keys().empty());
  addressables().RemoveResourceLocator(locator->LocatorId());
  EXPECT_TRUE(addressables().Locate("Popup_{SkinId}").empty());
}

// The rewritten key would still hold the placeholder, and a locator added to Addressables could be
// asked for it again. It gives up with one log line.
TEST_F(SkinResourceLocatorTest, ASkinIdHoldingThePlaceholderIsRefused) {
  engine::LogCapture log;
  const FixedConfig configs(ReskinnerConfig{"{SkinId}x"});
  const SkinResourceLocator locator(addressables(), configs);
  std::vector<engine::ResourceLocation> locations;
  EXPECT_FALSE(locator.Locate(std::string("Popup_{SkinId}"), "", locations));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SkinResourceLocatorTest, TheBuiltInConfigurationNamesTheDefaultSkin) {
  const auto config = ReskinnerConfigProvider().GetReskinnerConfig();
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->ActiveSkinId, std::string(ReskinnerConstants::DefaultSkinName));
}

TEST(ReskinnerConstantsTest, PathsAndEmptyChecks) {
  EXPECT_EQ(ReskinnerConstants::ReskinnerConfigPath(), "Assets/Reskinner/Resources/ReskinnerConfig.asset");
  EXPECT_EQ(ReskinnerConstants::GetSkinConfigPath("Neon"), "Assets/Reskinner/Neon");
  EXPECT_TRUE(Misc::IsAnyNullOrEmpty({"a", std::nullopt}));
  EXPECT_TRUE(Misc::IsAnyNullOrEmpty({"a", ""}));
  EXPECT_FALSE(Misc::IsAnyNullOrEmpty({"a", "b"}));
}

}  // namespace
}  // namespace ui::helpers
