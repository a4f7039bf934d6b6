/*
 * Checks how a screen density is chosen: a remote override for the exact device model first, then
 * the built-in table, then the engine's figure, and 160 if that is not positive. Pose() sets the
 * screen size, engine density and model that the next read of dpi() sees. The remaining tests
 * cover when overrides are read again, and the JSON that feeds both the table and the overrides.
 */
#include "ui/techart/kvr_screen.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "techart_fixture.h"
#include "ui/techart/screen_density_table.h"

namespace CalMorren::TechArt {
namespace {

using testing::TechArtFixture;

struct DensityCase {
  const char* model;
  float engineDpi;
  float expected;
};
// WithParamInterface adds the case to a fixture that already is a test class; TestWithParam would
// bring in a second ::testing::Test base.
class DensityTableTest : public TechArtFixture, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(DensityTableTest, ModelsAreLookedUpExactlyThenTheEngineFigure) {
  Pose(1080, 1920, GetParam().engineDpi, GetParam().model);
  // Without a proxy there are no overrides, so the result comes from the table or the engine
  // alone.
  KVRScreen kvr(screen(), nullptr);
  EXPECT_FLOAT_EQ(kvr.dpi(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DensityTableTest,
                         ::testing::Values(DensityCase{"iPad4,7", 300, 264}, DensityCase{"iPad5,3", 300, 326},
                                           DensityCase{"iPad13,19", 300, 264}, DensityCase{"iPhone13,1", 300, 476},
                                           DensityCase{"iPhone17,4", 300, 460}, DensityCase{"iPad1,1", 300, 132},
                                           // not listed, a prefix, another letter case
                                           DensityCase{"iPad13,3", 300, 300}, DensityCase{"iPad4", 300, 300},
                                           DensityCase{"ipad4,7", 300, 300}, DensityCase{"Pixel 7", 420, 420},
                                           // the engine does not know: 160 stands in
                                           DensityCase{"Pixel 7", 0, 160}, DensityCase{"Pixel 7", -1, 160}));

TEST(DensityTableAsset, HoldsTheWholeTable) {
  const auto asset = engine::Resources::Load<engine::JsonAsset>("TechArt/ScreenDensities");
  ASSERT_NE(asset, nullptr);
  int models = 0;
  // The table exists both in code and in this asset, which groups the models by density. A model
  // added to the asset needs the same density in code and a new total below; the total also keeps
  // a shortened asset from passing the loop unnoticed.
  for (const auto& entry : asset->value().at("densities")) {
    for (const auto& model : entry.at("models")) {
      ++models;
      EXPECT_EQ(BuiltInScreenDensity(model.get<std::string>()), entry.at("dpi").get<float>()) << model;
    }
  }
  EXPECT_EQ(models, 146);
}

class KVRScreenOverridesTest : public TechArtFixture {};

TEST_F(KVRScreenOverridesTest, OverridesWinAndVanishOnUpdate) {
  Pose(1536, 2048, 300, "iPad4,7");
  proxy_->overrides.densities = {{"iPad4,7", 270}, {"iPhone14,2", 470}};
  EXPECT_FLOAT_EQ(kvr_.dpi(), 270);
  proxy_->overrides.densities.erase("iPad4,7");
  // The erased override still applies, because the values read earlier are kept. After updated()
  // the model falls back to the table's 264, with two reads in all.
  EXPECT_FLOAT_EQ(kvr_.dpi(), 270);  // read once until configuration changes
  proxy_->updated();
  EXPECT_FLOAT_EQ(kvr_.dpi(), 264);
  EXPECT_EQ(proxy_->reads, 2);
}

TEST_F(KVRScreenOverridesTest, ReadsBeforeRemoteConfigurationIsReadyUseTheTable) {
  Pose(1536, 2048, 300, "iPad4,7");
  proxy_->overrides.densities = {{"iPad4,7", 270}};
  proxy_->initialized = false;
  // The answer given before the configuration is ready is not kept: the next read gives 270 with
  // no updated() in between.
  EXPECT_FLOAT_EQ(kvr_.dpi(), 264);
  proxy_->initialized = true;
  EXPECT_FLOAT_EQ(kvr_.dpi(), 270);
  proxy_->updated();
  EXPECT_EQ(proxy_->reads, 2);  // subscribed once
}

TEST_F(KVRScreenOverridesTest, WithoutAProxyNothingIsLoaded) {
  Pose(1080, 1920, 420, "iPhone14,2");
  KVRScreen kvr(screen(), nullptr);
  // The table's 460 wins over the engine's 420.
  EXPECT_FLOAT_EQ(kvr.dpi(), 460);
}

TEST(DpiOverridesConfigJson, ReadsModelsWithDensities) {
  DpiOverridesConfig config;
  Calmorren::Serialization::FromJson(Calmorren::Serialization::Json::parse(R"({"iPhone14,2": 470, "iPad4,7": 250.5})"),
                                     config);
  EXPECT_EQ(config.densities, (std::map<std::string, float>{{"iPhone14,2", 470}, {"iPad4,7", 250.5f}}));
  // A list in place of an object, or text in place of a number, must throw and not pass as an
  // empty set of overrides.
  EXPECT_ANY_THROW(Calmorren::Serialization::FromJson(Calmorren::Serialization::Json::parse(R"([470])"), config));
  EXPECT_ANY_THROW(
      Calmorren::Serialization::FromJson(Calmorren::Serialization::Json::parse(R"({"iPad4,7": "big"})"), config));
}

TEST(DpiOverridesConfigJson, TheBuiltInRemoteConfigurationHoldsTheKeyWithNoOverrides) {
  const auto asset = engine::Resources::Load<engine::JsonAsset>("RemoteConfig");
  ASSERT_NE(asset, nullptr);
  // Starts with an entry so that an empty result proves that reading replaces the old contents and
  // does not merge into them.
  DpiOverridesConfig config{{{"stale", 1}}};
  Calmorren::Serialization::FromJson(asset->value().at(DpiOverridesConfig::RemoteConfigKey), config);
  EXPECT_TRUE(config.densities.empty());
}

}  // namespace
}  // namespace CalMorren::TechArt
