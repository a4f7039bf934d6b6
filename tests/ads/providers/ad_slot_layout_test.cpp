/*
 * Checks what a slot layout does with its ad units when the remote configuration changes between
 * two Reload calls. Slot builds a configuration document, Start or Apply puts it in force, and the
 * Reload that follows lets the layout react. Units are compared by pointer, which tells a kept
 * unit from one rebuilt with equal values.
 */
#include "ads/providers/ad_slot_layout.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"

namespace ads {
namespace {

// Slot `slotName` with one dummy unit, and one of a network no provider
// carries when `unsupported`.
std::string Slot(const std::string& slotName, const std::string& id, int limit, bool unsupported = false) {
  return R"({"ad_remote_config":{"interstitial_adslots":{"adslots":{")" + slotName +
         R"(":{"adunits":[{"adunit":{"mediation":"dummy","android_adunit_id":")" + id + R"("},"request_count_limit":)" +
         std::to_string(limit) + "}" +
         (unsupported ? R"(,{"adunit":{"mediation":"ironsource","android_adunit_id":"x"}})" : "") + "]}}}}}";
}

class CustomAdSlotLayoutTest : public ::testing::Test, protected testing::ProvidersFixture {};

TEST_F(CustomAdSlotLayoutTest, ReloadKeepsUnitsWhoseNetworkAndIdStay) {
  Start(Slot("main", "u1", 2));
  CustomAdSlotLayout layout(manager, "main", AdFormat::Interstitial);
  layout.Reload();
  ASSERT_EQ(layout.AdUnits().size(), 1u);
  // Holding the pointer keeps the old unit alive, so no new unit can take its address and pass for
  // the same one in the comparisons below.
  const auto first = layout.AdUnits()[0];

  remoteConfig->Apply(Slot("main", "u1", 5));
  layout.Reload();
  EXPECT_EQ(layout.AdUnits()[0], first);
  EXPECT_EQ(first->Settings().RequestCountLimit(), 5) << "the new limit reaches the unit kept";

  remoteConfig->Apply(Slot("other", "u1", 7));
  layout.Reload();
  EXPECT_EQ(layout.AdUnits()[0], first) << "a slot gone from the configuration keeps its units";

  remoteConfig->Apply(Slot("main", "u2", 5));
  layout.Reload();
  ASSERT_EQ(layout.AdUnits().size(), 1u);
  EXPECT_EQ(layout.AdUnits()[0]->AdUnitId(), "u2");
  EXPECT_NE(layout.AdUnits()[0], first) << "another id builds a new unit";
}

TEST_F(CustomAdSlotLayoutTest, ASlotWithAnUnsupportedNetworkRebuildsAtEveryReload) {
  Start(Slot("main", "u1", 2, true));
  CustomAdSlotLayout layout(manager, "main", AdFormat::Interstitial);
  layout.Reload();
  ASSERT_EQ(layout.AdUnits().size(), 1u) << "a network no provider carries gives no unit";
  EXPECT_TRUE(log.Contains(R"([KVRSDK][Ads] Unsupported mediation "ironsource" for interstitial ad unit "x")"));
  const auto first = layout.AdUnits()[0];
  // The document is the same as before, but it lists two units while the layout holds one, and the
  // reload replaces even the unit whose network and id stayed.
  layout.Reload();
  EXPECT_NE(layout.AdUnits()[0], first);
}

}  // namespace
}  // namespace ads
