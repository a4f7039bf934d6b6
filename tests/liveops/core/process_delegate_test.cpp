/*
 * Checks how calls to the host's ads, purchasing and localization providers are answered, with and
 * without a provider set. One delegate holds the providers and logs an error when one is missing;
 * the other serves popups by translating through a lookup function and passing everything else to
 * a host delegate. The tests tell the layers apart by their answers and by the number of error
 * lines.
 */
#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "liveops/core/live_ops_localization_proxy_process_delegate.h"
#include "liveops/core/live_ops_process_delegate.h"

namespace Calmorren::LiveOps {
namespace {

// Answers true because the neutral answer is false, so a true result can come only from this
// provider.
class ReadyAds final : public ILiveOpsAdsProvider {
 public:
  bool HasCachedRewardedVideo() const override { return true; }
};

class LiveOpsProcessDelegateTest : public ::testing::Test {
 protected:
  // Declared first so that it captures from before the loggers and the delegate exist.
  engine::LogCapture log_;
  Logging::LoggerFactory loggers_;
  LiveOpsProcessDelegate delegate_{loggers_};
};

TEST_F(LiveOpsProcessDelegateTest, WithoutProvidersEveryCallLogsTheMissingComposerAndAnswersNeutrally) {
  // The second round shows that the error is repeated on each call, not just the first: two rounds
  // of four calls give the eight errors counted below.
  for (int call = 0; call < 2; ++call) {
    EXPECT_FALSE(delegate_.HasCachedRewardedVideo());
    const auto bought = delegate_.MakePurchase(Serialization::Json::object());
    // No loop runs in this test, so the task must be complete on return; a pending one would leave
    // a purchase waiting without end.
    ASSERT_TRUE(bought.IsCompleted());
    EXPECT_FALSE(bought.Result());
    EXPECT_FALSE(delegate_.GetStoreProductMetadata("glimo.bundle.starter"));
    EXPECT_EQ(delegate_.GetTranslation("shop/title"), "shop/title");
  }
  EXPECT_EQ(log_.Count(engine::LogType::Error), 8u);
  EXPECT_TRUE(log_.Contains("Ads provider is not set. Add LiveOpsAdsComposer to IBuilder alongside LiveOpsComposer."));
  EXPECT_TRUE(log_.Contains("[KVRSDK][LiveOps]"));
}

TEST_F(LiveOpsProcessDelegateTest, ASetProviderAnswers) {
  delegate_.SetAdsProvider(std::make_shared<ReadyAds>());
  EXPECT_TRUE(delegate_.HasCachedRewardedVideo());
  EXPECT_EQ(log_.Count(engine::LogType::Error), 0u);
}

TEST_F(LiveOpsProcessDelegateTest, PopupsTranslateThroughThePackageAndAskTheHostForTheRest) {
  // The host has ads but no purchasing or localization provider, so a translation wrongly passed
  // on to it would add an error to the count at the end.
  const auto host = std::make_shared<LiveOpsProcessDelegate>(loggers_);
  host->SetAdsProvider(std::make_shared<ReadyAds>());
  std::vector<std::string> asked;
  const LiveOpsLocalizationProxyProcessDelegate popups(host, [&](const std::string& key) {
    asked.push_back(key);
    return key == "shop/title" ? std::string("Shop") : std::string();
  });
  EXPECT_TRUE(popups.HasCachedRewardedVideo());
  EXPECT_EQ(popups.GetTranslation("shop/title"), "Shop");
  // An empty answer is still an answer: the key is not put in its place, and the host is not
  // asked.
  EXPECT_EQ(popups.GetTranslation("missing"), "");  // the package's answer, unchanged
  EXPECT_EQ(asked, (std::vector<std::string>{"shop/title", "missing"}));
  EXPECT_FALSE(popups.GetStoreProductMetadata("glimo.bundle.starter"));
  // Only the purchase side lacks its provider: the host says so.
  EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
  EXPECT_TRUE(log_.Contains("Purchasing provider is not set."));
}

TEST_F(LiveOpsProcessDelegateTest, PopupsWithoutAHostDelegateOrLookupGetNeutralAnswers) {
  LiveOpsLocalizationProxyProcessDelegate popups(nullptr, nullptr);
  EXPECT_FALSE(popups.HasCachedRewardedVideo());
  const auto bought = popups.MakePurchase(Serialization::Json{});
  ASSERT_TRUE(bought.IsCompleted());
  EXPECT_FALSE(bought.Result());
  EXPECT_FALSE(popups.GetStoreProductMetadata("glimo.no_ads"));
  // With no lookup at all the key itself comes back, unlike the empty string an existing lookup
  // may return.
  EXPECT_EQ(popups.GetTranslation("shop/title"), "shop/title");
}

}  // namespace
}  // namespace Calmorren::LiveOps
