#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "liveops/core/live_ops_process_delegate.h"

namespace Calmorren::LiveOps {
namespace {

class ReadyAds final : public ILiveOpsAdsProvider {
 public:
  bool HasCachedRewardedVideo() const override { return true; }
};

class LiveOpsProcessDelegateTest : public ::testing::Test {
 protected:
  engine::LogCapture log_;
  Logging::LoggerFactory loggers_;
  LiveOpsProcessDelegate delegate_{loggers_};
};

TEST_F(LiveOpsProcessDelegateTest, WithoutProvidersEveryCallLogsTheMissingComposerAndAnswersNeutrally) {
  for (int call = 0; call < 2; ++call) {
    EXPECT_FALSE(delegate_.HasCachedRewardedVideo());
    const auto bought = delegate_.MakePurchase(Serialization::Json::object());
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

}  // namespace
}  // namespace Calmorren::LiveOps
