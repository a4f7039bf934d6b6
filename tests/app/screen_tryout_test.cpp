/*
 * Checks how screens are tried out without the rest of the app: sample data fills itself on start
 * if asked to, and the helper asks this of the data it finds and opens the screens it finds about
 * a second later. The fixture builds the objects on its own player loop and records each opening
 * by name. Tests step the frames by hand, so engine time moves by exact amounts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/api/base_screen_data.h"
#include "app/ta_sembrolith_helper.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "ui/sembrolith/transition_data.h"
#include "ui/sembrolith/visual_object.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60;
namespace sembrolith = CalMorren::Sembrolith;

// Sample data that counts how often it filled itself.
class SampleData final : public engine::ComponentBase<SampleData, BaseScreenData> {
 public:
  void LoadDefaultData() override { ++loads; }
  int loads = 0;
};

class SampleScreen final : public engine::ComponentBase<SampleScreen, TASembrolithHelper::Screen> {};

class ScreenTryoutTest : public ::testing::Test {
 protected:
  // Asks for the world first, so that it is there before a test creates its first object.
  ScreenTryoutTest() { loop_.Service<engine::World>(); }
  static SampleData& Data(const char* name, bool active) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // Set before the component is added, so the component joins an object already in its final
    // state.
    object->SetActive(active);
    return object->AddComponent<SampleData>();
  }
  SampleScreen& Screen(const std::string& name, bool active) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(active);
    // One pose to open into, so opening is a real transition.
    auto clip = std::make_shared<engine::AnimationClip>("open", 0);
    clip->SetCurve("localPosition.x", engine::AnimationCurve::Constant(0, 0, 1));
    sembrolith::State open;
    open.id = "open";
    open.animationClip = std::move(clip);
    std::vector<sembrolith::Group> groups;
    groups.emplace_back(false, std::vector<sembrolith::State>{open});
    object->AddComponent<sembrolith::VisualObject>(std::move(groups));
    auto& screen = object->AddComponent<SampleScreen>();
    // The transition names its state by id, so this string has to match open.id above.
    screen.opened = sembrolith::Sequence(
        {std::make_shared<sembrolith::TransitionDataCrossFade>("open", sembrolith::TransitionSettingsCrossFade{})});
    object->AddComponent<sembrolith::UI::Components::VisualObjectUpdater>();
    // The name is captured by value because the caller's string may be gone when the screen opens.
    // The subscription is stored so that the handler stays connected after this method returns.
    opened_.push_back(screen.OpenStart.Subscribe([this, name](auto&) { opens_.push_back(name); }));
    return screen;
  }

  // Members are destroyed in reverse order: the subscriptions first, then the list their handlers
  // write to, then the loop.
  engine::PlayerLoop loop_;
  std::vector<std::string> opens_;
  std::vector<engine::Subscription> opened_;
};

struct StartCase {
  const char* name;
  bool loadOnStart;
  int loads;
};

class ScreenDataStart : public ScreenTryoutTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ScreenDataStart, LoadsItsDefaultsOnceWhenStartedOnlyIfAsked) {
  SampleData& data = Data("Data", true);
  if (GetParam().loadOnStart) data.LoadDefaultOnStart();
  // Three frames rather than one, so a load repeated on a later frame would push the count above
  // 1.
  loop_.StepFrames(3, kFrame);
  EXPECT_EQ(data.loads, GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Flag, ScreenDataStart,
                         ::testing::Values(StartCase{"Set", true, 1}, StartCase{"NotSet", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTryoutTest, HelperTurnsOnEveryDataAndOpensTheActiveScreensASecondLater) {
  SampleData& shown = Data("Shown", true);
  SampleData& hidden = Data("Hidden", false);
  Screen("First", true);
  Screen("Inactive", false);
  Screen("Second", true);
  SampleScreen& gone = Screen("Gone", true);

  // The helper has to gather its lists while it is being added, as the checks below run before any
  // frame.
  auto& helper = engine::GameObject::Create("Helper")->AddComponent<TASembrolithHelper>();
  EXPECT_EQ(helper.screens.size(), 3u) << "inactive screens are left out";
  EXPECT_EQ(helper.dataObjects.size(), 2u) << "inactive data is turned on too";
  EXPECT_TRUE(shown.loadDefaultDataOnStart);
  EXPECT_TRUE(hidden.loadDefaultDataOnStart);

  // Destroyed after the helper has listed it, so the opening has to pass over a screen that is
  // gone.
  engine::Object::Destroy(&gone.gameObject());
  loop_.StepFrames(30, kFrame);
  EXPECT_EQ(shown.loads, 1);
  EXPECT_TRUE(opens_.empty()) << "nothing opens before the second is up";
  // The first 30 frames are 0.5 s; with these 32 the total is 62 frames, about 1.03 s, just past
  // the second.
  loop_.StepFrames(32, kFrame);
  EXPECT_EQ(opens_, (std::vector<std::string>{"First", "Second"}));
}

}  // namespace
}  // namespace app
