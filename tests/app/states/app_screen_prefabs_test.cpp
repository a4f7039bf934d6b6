/*
 * Instantiates the intro and transition screens from their registered prefabs and checks that the
 * parts their code relies on are wired up. The intro is driven through its progress call, the
 * transition screen through its popup containers and loading pictures.
 */
#include "app/states/app_screen_prefabs.h"

#include <gtest/gtest.h>

#include "app/states/intro_screen.h"
#include "app/states/transition_screen.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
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
    // Gives null when the key has no prefab or the root has no T, so each test checks the pointer
    // before using it.
    const auto prefab = engine::PrefabRegistry::Find(key);
    engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
    return root ? root->GetComponent<T>() : nullptr;
  }
};

TEST_F(AppScreenPrefabsTest, IntroBarFollowsTheProgressAndStopsAtFull) {
  auto* intro = Make<IntroScreen>(kIntroScreenPrefab);
  ASSERT_NE(intro, nullptr);
  ASSERT_NE(intro->progressBar, nullptr);
  // 29/30 is 96.67 percent and shows as 96, so the fraction is cut off, not rounded. The bar is
  // already full at this value: it runs ahead of the number.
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

// The loading pictures differ in colour only: each shows its colour on the
// same painted textures, so a picture chosen at random is rarely painted
// again at a level opening.
TEST_F(AppScreenPrefabsTest, EveryLoadingPictureShowsItsColourOnTheSameTextures) {
  auto* transition = Make<TransitionScreen>(kTransitionScreenPrefab);
  ASSERT_NE(transition, nullptr);
  ASSERT_GE(transition->loadingScreenContainers.size(), 2u);
  // The container starts hidden, so it is shown first; each picture is then turned on just while
  // its images are read.
  transition->loadingScreenPopupContainer->SetActive(true);
  std::vector<const engine::Texture2D*> first;
  std::vector<engine::Color> colours;
  for (engine::GameObject* picture : transition->loadingScreenContainers) {
    picture->SetActive(true);
    std::vector<const engine::Texture2D*> textures;
    for (const engine::Image* image : picture->GetComponentsInChildren<engine::Image>()) {
      ASSERT_NE(image->sprite(), nullptr) << picture->name() << " shows an image without its picture";
      textures.push_back(image->sprite()->texture().get());
    }
    // The first picture sets the list the others have to match. Texture pointers are compared in
    // order, so copies that merely look the same would fail.
    if (first.empty()) first = textures;
    EXPECT_EQ(textures, first) << picture->name();
    // The last image of a picture is taken as the one that carries its colour.
    colours.push_back(picture->GetComponentsInChildren<engine::Image>().back()->color());
    picture->SetActive(false);
  }
  EXPECT_NE(colours[0], colours[1]) << "each picture has its own colour";
}

}  // namespace
}  // namespace app
