/*
 * Checks that a window opened on a provider applies a fetched document by itself for about three
 * seconds of frame time and leaves later ones pending. The tests call HandleFetchedConfig but not
 * ApplyFetchedConfig, and read the effect through max_lives, which goes from the built-in 5 to 7
 * once the document is applied.
 */
#include "backend/remoteconfig/fetched_config_apply_window.h"

#include <gtest/gtest.h>

#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

const std::string kFetched = R"({"lives":{"max_lives":7},"configs":{"localizations":{"url":"u"}}})";

class FetchedConfigApplyWindowTest : public ::testing::Test, public ProviderFixture<> {
 protected:
  FetchedConfigApplyWindowTest() { provider_->Initialize(); }
  int MaxLives() {
    return static_cast<const LivesConfig*>(provider_->GetRecord(ConfigType::Of<LivesConfig>()).get())->maxLives;
  }
  std::shared_ptr<RemoteConfigProvider> provider_ = MakeProvider();
};

TEST_F(FetchedConfigApplyWindowTest, AppliesADocumentFetchedWhileItIsOpen) {
  const FetchedConfigApplyWindow window(provider_);
  loop_.StepFrames(10, 0.1);
  provider_->HandleFetchedConfig(kFetched);
  EXPECT_EQ(MaxLives(), 7);
  EXPECT_TRUE(window.Wait().IsCompleted());
}

TEST_F(FetchedConfigApplyWindowTest, AppliesADocumentFetchedBeforeItOpened) {
  provider_->HandleFetchedConfig(kFetched);
  const FetchedConfigApplyWindow window(provider_);
  EXPECT_EQ(MaxLives(), 7);
  EXPECT_TRUE(window.Wait().IsCompleted());
}

TEST_F(FetchedConfigApplyWindowTest, ClosesAfterThreeSecondsAndLeavesLaterDocumentsPending) {
  const FetchedConfigApplyWindow window(provider_);
  // 29 frames of 0.1 make 2.9 seconds, just inside the limit. Two more make 3.1, which clears it
  // even if the summed steps are slightly off.
  loop_.StepFrames(29, 0.1);
  EXPECT_FALSE(window.Wait().IsCompleted());
  loop_.StepFrames(2, 0.1);
  EXPECT_TRUE(window.Wait().IsCompleted());
  provider_->HandleFetchedConfig(kFetched);
  EXPECT_EQ(MaxLives(), 5);
  EXPECT_TRUE(provider_->FetchedJson());
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
