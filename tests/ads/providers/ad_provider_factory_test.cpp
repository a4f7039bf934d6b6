/*
 * Checks which ad provider the factory creates from a stored override name, and the log lines that
 * go with the choice. Each case may store an override, builds a factory whose "max" entry is a
 * dummy carrying that name, and compares the created provider's name. Without an override, or with
 * a name the factory does not know, the result is "max".
 */
#include "ads/providers/ad_provider_factory.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"
#include "engine/prefs/player_prefs.h"

namespace ads {
namespace {

struct FactoryCase {
  const char* name;
  // The override preference, unset when null.
  const char* override;
  const char* chosen;
  // Whether the fallback warning is logged. Where false, the line must be absent.
  bool fallsBack;
};

class AdProviderFactoryTable : public ::testing::TestWithParam<FactoryCase>, protected testing::ProvidersFixture {};

TEST_P(AdProviderFactoryTable, ChoosesByTheOverrideElseMax) {
  const auto& c = GetParam();
  // Stored only when given, because an unset preference and an empty one differ: unset picks "max"
  // quietly, while empty counts as an unknown name and logs the fallback.
  if (c.override != nullptr) engine::PlayerPrefs::SetString(DefaultAdProviderFactory::kOverridePrefsKey, c.override);
  // The mediation adapter stands in under its name.
  DefaultAdProviderFactory factory(manager, [] { return std::make_shared<DummyAdProvider>("max"); });
  const auto provider = factory.Create();
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->Name(), c.chosen);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Available ad providers: [dummy, max]"));
  EXPECT_TRUE(log.Contains(std::string("[KVRSDK][Ads] Using AdProvider \"") + c.chosen + "\""));
  // With no override the name in the expected line is empty, which does no harm since the line
  // must not appear.
  EXPECT_EQ(log.Contains(std::string("[KVRSDK][Ads] Unknown AdProvider name \"") + (c.override ? c.override : "") +
                         "\". Falling back to \"max\""),
            c.fallsBack);
}

// The dummy case proves that a known override wins over the default.
INSTANTIATE_TEST_SUITE_P(Names, AdProviderFactoryTable,
                         ::testing::Values(FactoryCase{"NoOverride", nullptr, "max", false},
                                           FactoryCase{"OverrideDummy", "dummy", "dummy", false},
                                           FactoryCase{"OverrideUnknown", "ironsource", "max", true},
                                           FactoryCase{"OverrideEmpty", "", "max", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads
