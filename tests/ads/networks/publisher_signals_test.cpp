/*
 * Turns configured signals into calls on the Liftoff and InMobi plug-ins, which record each call
 * as text for comparison. Signals come in two kinds: server values sent with the configuration,
 * and client names whose values are taken from the manager's show counts. The table and the
 * Liftoff test hand signals to one network's class directly. The configuration test goes through
 * PublisherSignals, which reads them from the remote config and serves both networks.
 */
#include "ads/networks/publisher_signals.h"

#include <gtest/gtest.h>

#include "ads/providers/providers_fixture.h"
#include "engine/android/java_class_registry.h"
#include "platform/adnetworks/desktop_publisher_signals.h"

namespace ads {
namespace {

using Json = Calmorren::Serialization::Json;
using platform::adnetworks::DesktopPublisherSignals;

// The server part is JSON text whose members are copied by name, so "{}" means no server signals.
// Client signals are names only.
Signals Make(const std::string& server, std::vector<std::string> client = {}) {
  Signals signals;
  // Kept in a variable because items() refers to it; a temporary would be gone before the loop
  // body ran.
  const Json values = Json::parse(server);
  for (const auto& [name, value] : values.items()) signals.Server[name] = value;
  signals.Client = std::move(client);
  return signals;
}

class PublisherSignalsTest : public ::testing::Test, protected testing::ProvidersFixture {
 protected:
  std::shared_ptr<DesktopPublisherSignals> liftoffPlugIn =
      std::make_shared<DesktopPublisherSignals>(LiftoffPublisherSignals::kAndroidClass);
  std::shared_ptr<DesktopPublisherSignals> inMobiPlugIn =
      std::make_shared<DesktopPublisherSignals>(InMobiPublisherSignals::kAndroidClass);
  // Both classes must be installed before a test creates its signals object, since a missing class
  // makes the constructor throw.
  engine::android::ScopedJavaClass liftoffInstalled{liftoffPlugIn};
  engine::android::ScopedJavaClass inMobiInstalled{inMobiPlugIn};
};

struct InMobiCase {
  const char* name;
  Signals signals;
  std::vector<std::string> calls;
  std::size_t exceptions;
};

class InMobiSignalsTable : public PublisherSignalsTest, public ::testing::WithParamInterface<InMobiCase> {};

// Average CPMs are divided by 1000: 2.5 is sent as 0.0025, 1000 as 1 and 4 as 0.004. The calls
// follow a fixed order, not the order in the configuration, and the client name "unknown" is
// skipped. A number given as acquisition_source is sent as the text "5", while an array in place
// of a CPM logs one exception and leaves the other signals to be sent.
const InMobiCase kInMobi[] = {
    {"CpmAverageIsSentPerImpression", Make(R"({"avg_cpm_last_10_inter": 2.5})"), {"set(abp_10_int, 0.0025)"}, 0},
    {"OnlyTheRewardedDepth", Make("{}", {"session_depth_rv"}), {"set(s_dep_rew, 3)"}, 0},
    {"EverySignalInOrder",
     Make(R"({"avg_cpm_last_10_rv": 4, "acquisition_source": "paid", "avg_cpm_last_10_inter": 1000})",
          {"session_depth_inter", "unknown"}),
     {"set(ua_type, \"paid\")", "set(abp_10_int, 1)", "set(abp_10_rew, 0.004)", "set(s_dep_int, 7)"},
     0},
    {"UnreadableValueSkipsOnlyItself",
     Make(R"({"avg_cpm_last_10_inter": [1], "acquisition_source": 5})"),
     {"set(ua_type, \"5\")"},
     1},
    {"NothingConfigured", Make("{}"), {}, 0},
};

TEST_P(InMobiSignalsTable, SetsWhatIsConfigured) {
  // The two counts differ so that mixing them up would show: interstitial depth must be 7 and
  // rewarded depth 3.
  manager.Stats().InterstitialShowCount = 7;
  manager.Stats().RewardedShowCount = 3;
  InMobiPublisherSignals signals(manager);
  signals.SetSignals(GetParam().signals);
  EXPECT_EQ(inMobiPlugIn->calls(), GetParam().calls);
  EXPECT_EQ(log.Count(engine::LogType::Exception), GetParam().exceptions);
}

INSTANTIATE_TEST_SUITE_P(Signals, InMobiSignalsTable, ::testing::ValuesIn(kInMobi),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PublisherSignalsTest, LiftoffSendsOnlyItsLifetimeValue) {
  LiftoffPublisherSignals signals;
  signals.SetSignals(Make(R"({"avg_cpm_last_10_inter": 2.5})"));
  // A CPM average means nothing to Liftoff, so no call is made, not even one with an empty value.
  EXPECT_TRUE(liftoffPlugIn->calls().empty());
  signals.SetSignals(Make(R"({"ltv_normalised_360": 12.5})"));
  // The value is passed on as 12.5, without the division by 1000 that InMobi's averages get.
  EXPECT_EQ(liftoffPlugIn->calls(), std::vector<std::string>{"setLast30DaysUserPltvUsd(12.5)"});
}

TEST_F(PublisherSignalsTest, ConfigurationReachesBothPlugInsAndClearingClearsBoth) {
  Start(R"({"ad_remote_config": {"publisher_signals": {
      "liftoff": {"server": {"ltv_normalised_360": 2}, "client": []},
      "inmobi": {"server": {}, "client": ["session_depth_rv"]}}}})");
  PublisherSignals signals(manager);
  signals.ClearSignals();
  signals.SetSignals();
  EXPECT_EQ(liftoffPlugIn->calls(), (std::vector<std::string>{"clearAll()", "setLast30DaysUserPltvUsd(2)"}));
  // No rewarded video has been shown here, and a count of 0 is still sent. The clear comes first
  // in both lists because ClearSignals is called first.
  EXPECT_EQ(inMobiPlugIn->calls(), (std::vector<std::string>{"clearAll()", "set(s_dep_rew, 0)"}));
}

TEST(PublisherSignalsPlugInTest, MissingPlugInFailsTheConstruction) {
  // Only an unrelated class is installed, so the lookup fails when the object is created, not
  // later at the first signal.
  const engine::android::ScopedJavaClass nothing(std::make_shared<engine::android::JavaClass>("unrelated"));
  EXPECT_THROW(LiftoffPublisherSignals(), engine::android::JavaException);
}

}  // namespace
}  // namespace ads
