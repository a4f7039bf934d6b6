#include "device/rateus/rate_us_popup.h"

#include <gtest/gtest.h>

#include "device/popups/popup_fixture.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/native_message_receiver.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "platform/review/desktop_native_review.h"

namespace Calmorren::Popups::RateUs {
namespace {

class RateUsPopupTest : public ::testing::Test {
 protected:
  // Both popups trigger at the fifth app start with Rate_Us first in the order, so Later can only
  // appear once the review flow has finished.
  RateUsPopupTest() {
    EXPECT_FALSE(config_
                     ->Save(testing::ConfigFrom(R"({"order": ["Rate_Us", "Later"], "triggers": {
        "Rate_Us": {"conditions": [{"app_starts": [5], "game_starts": [0]}]},
        "Later": {"conditions": [{"app_starts": [5], "game_starts": [0]}]}}})"))
                     .IsError());
  }
  std::size_t CallbackObjects() const {
    return engine::GameObject::FindObjectsByType<engine::android::NativeMessageReceiver>().size();
  }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::shared_ptr<platform::DesktopNativeReview> review_ = std::make_shared<platform::DesktopNativeReview>(false);
  // Makes review_ the Java class that the plugin finds while this member lives. It is declared
  // after review_, which it takes as its argument.
  engine::android::ScopedJavaClass scoped_{review_};
  Logging::LoggerFactory loggers_;
  std::shared_ptr<Data::InMemoryDataSource<PopupTriggerConfig>> config_ =
      std::make_shared<Data::InMemoryDataSource<PopupTriggerConfig>>();
  std::shared_ptr<Data::InMemoryDataSource<PopupsData>> counters_ =
      std::make_shared<Data::InMemoryDataSource<PopupsData>>();
};

TEST_F(RateUsPopupTest, RequestedAtTheFifthCountedStartAndAwaited) {
  std::vector<int> requests;
  // Each pass stands for one app start: the loop, manager and popups are new, while counters_
  // carries the start count over. Run 5 meets the condition; run 6 shows that it matches that
  // start alone.
  for (int run = 1; run <= 6; ++run) {
    engine::PlayerLoop process;
    auto manager = std::make_shared<PopupManager>(counters_, config_, loggers_);
    manager->RegisterPopup(
        std::make_shared<RateUsPopup>(config_, std::make_shared<AndroidNativeReviewPlugin>(), loggers_));
    auto later = std::make_shared<testing::ScriptedPopup>("Later", config_, loggers_);
    manager->RegisterPopup(later);
    // review_ lives through all six runs, so the requests of one run are the difference from this
    // value.
    const int before = review_->requests();
    manager->IncrementAppStartCount();
    auto walk = manager->ShowPopups("App_Start");
    if (run == 5) EXPECT_TRUE(later->shown.empty()) << "the walk waits for the review flow";
    process.StepFrames(2, 1.0 / 60.0);
    // Ends the scripted popup so that the walk can finish. In the other runs nothing was shown and
    // the walk completes without it.
    later->pending.TrySetResult();
    EXPECT_TRUE(walk.IsCompletedSuccessfully());
    EXPECT_EQ(later->shown.size(), run == 5 ? 1u : 0u);
    requests.push_back(review_->requests() - before);
  }
  EXPECT_EQ(requests, (std::vector<int>{0, 0, 0, 0, 1, 0}));
}

TEST_F(RateUsPopupTest, CompletesOnceAndCleansUp) {
  RateUsPopup popup(config_, std::make_shared<AndroidNativeReviewPlugin>(), loggers_);
  auto shown = popup.Show("App_Start");
  EXPECT_EQ(CallbackObjects(), 1u);
  EXPECT_TRUE(review_->live().empty()) << "the native instance is released at once";
  loop_.StepFrames(2, 1.0 / 60.0);
  EXPECT_TRUE(shown.IsCompletedSuccessfully());
  EXPECT_EQ(CallbackObjects(), 0u) << "the request's callback object is gone";
  // False means that no object took the message, so a late native answer has nowhere to land.
  EXPECT_FALSE(engine::android::SendMessage("NativeReviewCallback", "OnComplete"));
}

TEST_F(RateUsPopupTest, AFailingNativeCallReachesTheCallerAndLeavesNoCallbackBehind) {
  RateUsPopup popup(config_, std::make_shared<AndroidNativeReviewPlugin>(), loggers_);
  {
    // Registers a bare class under the same name, without the review methods, so the native call
    // throws. When the block closes, lookups reach review_ again, which the second Show depends
    // on.
    engine::android::ScopedJavaClass broken(
        std::make_shared<engine::android::JavaClass>(platform::DesktopNativeReview::kClassName));
    EXPECT_THROW((void)popup.Show("App_Start"), engine::android::JavaException);
  }
  // A frame runs before the count, so that an object whose removal waits for the frame to end is
  // not counted.
  loop_.StepFrames(1, 1.0 / 60.0);
  EXPECT_EQ(CallbackObjects(), 0u);
  auto shown = popup.Show("App_Start");
  loop_.StepFrames(2, 1.0 / 60.0);
  EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "the next request gets its own answer";
  EXPECT_EQ(CallbackObjects(), 0u);
}

}  // namespace
}  // namespace Calmorren::Popups::RateUs
