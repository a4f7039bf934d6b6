#include "app/states/app_screen_prefabs.h"

#include <gtest/gtest.h>

#include "app/states/intro_screen.h"
#include "app/states/transition_screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "states_fixture.h"

namespace app {
namespace {

class AppScreenPrefabsTest : public testing::StatesFixture {
 protected:
  AppScreenPrefabsTest() { RegisterAppScreenPrefabs(); }
  template <class T>
  static T* Make(std::string_view key) {
    const auto prefab = engine::PrefabRegistry::Find(key);
    engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
    return root ? root->GetComponent<T>() : nullptr;
  }
};

TEST_F(AppScreenPrefabsTest, IntroBarFollowsTheProgressAndStopsAtFull) {
  auto* intro = Make<IntroScreen>(kIntroScreenPrefab);
  ASSERT_NE(intro, nullptr);
  ASSERT_NE(intro->progressBar, nullptr);
  intro->UpdateProgress(29.0f / 30);
  EXPECT_EQ(intro->progressText->text(), "Loading 96%");
  EXPECT_FLOAT_EQ(intro->progressBar->anchorMax().x, 1.0f) << "the fill stops at the bar's end";
}

TEST_F(AppScreenPrefabsTest, TransitionScreenStartsWithNothingShownAndHasItsPictures) {
  auto* transition = Make<TransitionScreen>(kTransitionScreenPrefab);
  ASSERT_NE(transition, nullptr);
  EXPECT_GE(transition->loadingScreenContainers.size(), 1u);
  EXPECT_FALSE(transition->loadingScreenPopupContainer->activeSelf());
  EXPECT_FALSE(transition->splashToMenuLoadingPopupContainer->activeSelf());
  transition->SetSplashToMenuScreen();
  EXPECT_TRUE(transition->splashToMenuLoadingPopupContainer->activeSelf());
}

}  // namespace
}  // namespace app
