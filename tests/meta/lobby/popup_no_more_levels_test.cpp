/*
 * Opens the popup for the end of the levels from its prefab and checks which of its two events a
 * press raises. The fixture waits for the instance, opens it, lets half a second of frames pass
 * and only then subscribes, so the tests start from a popup that is ready for input.
 */
#include "meta/lobby/popup_no_more_levels.h"

#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace meta::testing {
namespace {

class PopupTest : public LobbyTest {
 protected:
  void SetUp() override {
    const auto task = popups_.GetInstanceAsync(flow::AssetScope::Singleton);
    popup_ = Await(task);
    ASSERT_NE(popup_, nullptr);
    popup_->Open(false);
    loop.StepFrames(30, 1.0 / 60);
    subs_.push_back(popup_->ClickedOk.Subscribe([this] { heard.push_back("ok"); }));
    subs_.push_back(popup_->ClickedClose.Subscribe([this] { heard.push_back("close"); }));
  }
  flow::AssetSource<PopupNoMoreLevelsAvailable> popups_ =
      flow::AssetSource<PopupNoMoreLevelsAvailable>::FromKey(std::string(kPopupNoMoreLevelsAvailablePrefab));
  PopupNoMoreLevelsAvailable* popup_ = nullptr;
  std::vector<std::string> heard;
  // Declared after the asset source, so the subscriptions end before the source goes.
  std::vector<engine::Subscription> subs_;
};

TEST_F(PopupTest, OkCloseAndTheBackdropEachAnswer) {
  Tap(*popup_->okButton);
  Tap(*popup_->closeButton);
  // A corner of the backdrop, outside the card.
  loop.Service<engine::Input>().QueuePointer({20, 20}, true);
  loop.StepFrame(1.0 / 60);
  // The press needs its release to count as a click, and each gets a frame of its own.
  loop.Service<engine::Input>().QueuePointer({20, 20}, false);
  loop.StepFrame(1.0 / 60);
  // The backdrop raises the same event as the close button, hence close twice.
  EXPECT_EQ(heard, (std::vector<std::string>{"ok", "close", "close"}));
}

}  // namespace
}  // namespace meta::testing
