/*
 * Boots the whole game on a scoped data folder and drives its debug menu and tools window through
 * the services the game itself resolves. The fixture starts the game and steps the loop until the
 * application scope is loaded; the test then clicks menu items by id and reads the effects back
 * from the container. Game time passes only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/project_lifetime_scope.h"
#include "devtools/debug_service.h"
#include "devtools/debug_tools_context.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "meta/api/i_user_coins_service.h"
#include "platform/framerategraph/graph_debug_page.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game as it boots, with its built-in Staging environment.
class DevtoolsBootTest : public ::testing::Test {
 protected:
  DevtoolsBootTest() {
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    StartGame(loop_, {});
    // Ends on the first frame with a loaded application scope, or after 60 frames, one second of
    // game time.
    for (int frame = 0; frame < 60 && ProjectLifetimeScope::FindLoaded() == nullptr; ++frame) loop_.StepFrame(kFrame);
    Frames(10);
  }
  // The body runs before the members are destroyed, so these four seconds of frames still have a
  // loop, a log and a data folder.
  ~DevtoolsBootTest() override { Frames(240); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_.StepFrame(kFrame);
  }
  // Dereferences the scope it finds, so it is for use only once one is loaded.
  engine::di::LifetimeScope& Container() { return *ProjectLifetimeScope::FindLoaded()->Container(); }

  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
};

TEST_F(DevtoolsBootTest, TheMenuItsCheatsAndTheToolsWindowAreThereInStaging) {
  auto service = std::dynamic_pointer_cast<devtools::DebugService>(Container().Resolve<devtools::IDebugService>());
  ASSERT_NE(service, nullptr);
  ASSERT_TRUE(service->IsInitialized());
  platform::debugsheet::DefaultDebugPage& root = *service->RootPage();
  ASSERT_FALSE(root.Items().empty());
  EXPECT_EQ(root.Items().front().text, "IDFV");

  service->OpenDebugMenu();
  Frames(30);
  EXPECT_FLOAT_EQ(service->Sheet()->Progress(), 1);
  root.Click(root.Find("Coins")->id);
  platform::debugsheet::DebugPageBase& coins = *service->Sheet()->CurrentPage();
  ASSERT_EQ(coins.Title(), "Coins debug");
  // The amount goes in through the menu page and is read back from the coins service, which covers
  // the whole route.
  coins.Type(coins.Find("Coins: ")->id, "777");
  EXPECT_EQ(Container().Resolve<meta::IUserCoinsService>()->CurrentCoins(), 777);

  // The graph's own page, between the haptics and the reset, over the
  // run's one graph.
  const auto& items = root.Items();
  // A text that is absent gives items.size(). With "Haptics" at 5, the graph must be at 6 and the
  // reset at 7.
  const auto at = [&items](std::string_view text) {
    return std::ranges::find(items, text, &platform::debugsheet::DebugItem::text) - items.begin();
  };
  EXPECT_EQ(at(platform::framerategraph::kPackageName), at("Haptics") + 1);
  EXPECT_EQ(at("Reset user and quit"), at("Haptics") + 2);
  root.Click(root.Find(platform::framerategraph::kPackageName)->id);
  auto* graphPage = dynamic_cast<platform::framerategraph::GraphDebugPage*>(service->Sheet()->CurrentPage());
  ASSERT_NE(graphPage, nullptr);
  EXPECT_EQ(graphPage->graphManager.get(),
            engine::GameObject::FindFirstObjectByType<platform::framerategraph::GraphManager>(true));
  // Two null pointers would also pass the comparison above, so existence is checked by itself.
  EXPECT_NE(graphPage->graphManager.get(), nullptr);
  service->BackToRootPage();

  devtools::DebugToolsView* window = Container().Resolve<devtools::DebugToolsContext>()->View();
  ASSERT_NE(window, nullptr);
  window->ToggleVisibility();
  ASSERT_TRUE(window->IsVisible());
  EXPECT_EQ(window->Categories(), std::vector<std::string>{"App Info"});
  window->ToggleVisibility();
}

}  // namespace
}  // namespace app
