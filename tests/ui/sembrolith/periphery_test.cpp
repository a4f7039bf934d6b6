/*
 * Tests tooltips, precached component lists, prefab loading and scaled regions of the
 * immediate-mode GUI. The first three build small object trees in fixtures derived from
 * ComponentsTest; the GUI tests need no such tree, and the region test takes its GUI service from
 * a player loop of its own. The tooltip tests alternate Click and Ticks and compare the events
 * recorded so far, while the precache and loader tests call the code directly and mostly compare
 * pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/player_loop.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "components_fixture.h"
#include "engine/assets/prefab.h"
#include "ui/sembrolith/container.h"
#include "ui/sembrolith/label.h"
#include "ui/sembrolith/loader.h"
#include "ui/sembrolith/precache_utility.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sembrolith_gui.h"
#include "ui/sembrolith/tooltip.h"

namespace CalMorren::Sembrolith::testing {
namespace {

using namespace UI::Components;

class PeripheryScreen final : public engine::ComponentBase<PeripheryScreen, Screen> {};
class Panel final : public engine::ComponentBase<Panel, Container> {};

class TooltipTest : public ComponentsTest {
 protected:
  // The button is initialised before the tooltip that refers to it, and both sequences are in
  // place before anything subscribes to them.
  Tooltip& MakeTooltip(int options) {
    button_ = &MakeButton("Info");
    button_->Initialize();
    engine::GameObject* object = engine::GameObject::Create("Tip");
    object->AddComponent<VisualObject>(ControlGroups());
    Tooltip& tooltip = object->AddComponent<Tooltip>();
    tooltip.button = button_;
    tooltip.displayOptions = options;
    // The ids must name states of the ControlGroups() given to the VisualObject above, because
    // playing a sequence with an unknown id throws.
    tooltip.opened = Sequence({Fade("marked", 0.1f)});
    tooltip.closed = Sequence({Fade("unmarked", 0.1f)});
    tooltip.Initialize();
    // Kept in fields so that the subscriptions outlast this call. A second MakeTooltip in one test
    // would replace them and button_.
    opened_ = tooltip.opened.Start().Subscribe([this] { events_.push_back("opened"); });
    closed_ = tooltip.closed.Start().Subscribe([this] { events_.push_back("closed"); });
    return tooltip;
  }

  Button* button_ = nullptr;
  std::vector<std::string> events_;
  engine::Subscription opened_, closed_;
};

TEST_F(TooltipTest, OpensOnAClickAndClosesOnceAfterItsDuration) {
  Tooltip& tooltip = MakeTooltip(Tooltip::Interactive);
  button_->Click();
  Ticks(tooltip, 1, 0.5f);
  EXPECT_THAT(events_, ::testing::ElementsAre("opened"));
  Ticks(tooltip, 2, 0.5f);
  button_->Click();  // restarts the countdown
  // These three ticks bring the time since the first click to 3 s but only 1.5 s since the second,
  // so a countdown that had not restarted would have more time to run out here.
  Ticks(tooltip, 3, 0.5f);
  EXPECT_THAT(events_, ::testing::ElementsAre("opened", "opened"));
  Ticks(tooltip, 1, 0.5f);
  // Six ticks more than needed for the close, so that a repeated close would show up as a further
  // event.
  Ticks(tooltip, 6, 0.5f);
  EXPECT_THAT(events_, ::testing::ElementsAre("opened", "opened", "closed"));
  EXPECT_FLOAT_EQ(tooltip.remainingDuration(), 0);
}

// `options` is a set of Tooltip flags, `interactive` the state the button is put in, and `opens`
// whether a click then has to open the tooltip.
struct OptionCase {
  int options;
  bool interactive;
  bool opens;
};
class TooltipOptionsTest : public TooltipTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(TooltipOptionsTest, OpensOnlyInTheAllowedButtonState) {
  Tooltip& tooltip = MakeTooltip(GetParam().options);
  button_->SetInteractive(GetParam().interactive, true);
  button_->Click();
  Ticks(tooltip, 1);
  // The list is still empty if the tooltip stayed shut, as opening is the first event it can
  // record.
  EXPECT_EQ(!events_.empty(), GetParam().opens);
}

// Each flag alone is tried in both button states. The last case joins the two flags with | and
// uses the disabled button, which the Interactive flag alone would refuse.
INSTANTIATE_TEST_SUITE_P(Options, TooltipOptionsTest,
                         ::testing::Values(OptionCase{Tooltip::Interactive, true, true},
                                           OptionCase{Tooltip::Interactive, false, false},
                                           OptionCase{Tooltip::NonInteractive, false, true},
                                           OptionCase{Tooltip::NonInteractive, true, false},
                                           OptionCase{Tooltip::Interactive | Tooltip::NonInteractive, false, true}));

class PrecacheTest : public ComponentsTest {
 protected:
  // Screen { Button, Panel { Label { Label below } } }
  PrecacheTest() {
    engine::GameObject* root = engine::GameObject::Create("Screen");
    root->AddComponent<VisualObject>(ControlGroups());
    screen_ = &root->AddComponent<PeripheryScreen>();
    // The button is created before the panel, and the lists are expected in that sibling order.
    button_ = &MakeButton("Button", &root->transform());
    engine::GameObject* panel = engine::GameObject::Create("Panel", &root->transform());
    panel_ = &panel->AddComponent<Panel>();
    engine::GameObject* text = engine::GameObject::Create("Text", &panel->transform());
    label_ = &text->AddComponent<Label>();
    engine::GameObject* deeper = engine::GameObject::Create("Deeper", &text->transform());
    deeper_ = &deeper->AddComponent<Label>();
  }
  // Unwraps the references to plain pointers, so that ElementsAre compares identity and order with
  // the fixture's own pointers.
  static std::vector<VisualComponent*> Listed(const std::vector<engine::ObjectRef<VisualComponent>>& list) {
    std::vector<VisualComponent*> out;
    for (const auto& ref : list) out.push_back(ref.get());
    return out;
  }

  PeripheryScreen* screen_ = nullptr;
  Button* button_ = nullptr;
  Panel* panel_ = nullptr;
  Label* label_ = nullptr;
  Label* deeper_ = nullptr;
};

TEST_F(PrecacheTest, ListsDownToNestedContainersWhichArePrecachedFirst) {
  std::vector<std::string> precached;
  const auto note = [&](Container& container) { precached.push_back(container.gameObject().name()); };
  // The callback runs once per container whose lists were rebuilt, the inner one before the outer.
  PrecacheUtility::Precache(*screen_, note);
  EXPECT_THAT(precached, ::testing::ElementsAre("Panel", "Screen"));
  // The panel itself is listed but its labels are not: the walk down from the screen stops at a
  // nested container, which keeps its own lists.
  EXPECT_THAT(Listed(screen_->initialisables), ::testing::ElementsAre(button_, panel_));
  EXPECT_THAT(Listed(screen_->tickables), ::testing::ElementsAre(button_, panel_));
  EXPECT_THAT(Listed(screen_->interactives), ::testing::ElementsAre(button_, panel_));
  // Unlike a container, a label does not end the walk, so the label below it is listed as well.
  EXPECT_THAT(Listed(panel_->initialisables), ::testing::ElementsAre(label_, deeper_));
  EXPECT_TRUE(panel_->interactives.empty());

  // Emptied so that the check below sees calls from the second run alone.
  precached.clear();
  PrecacheUtility::Precache(*screen_, note);  // nothing changed
  EXPECT_TRUE(precached.empty());
}

TEST_F(PrecacheTest, TopmostComponentsSkipThoseBelowAndInactiveObjects) {
  engine::GameObject* root = &screen_->gameObject();
  std::vector<engine::GameObject*> roots{root};
  // deeper_ is a Label too, but it lies below label_ and is therefore left out.
  EXPECT_THAT(PrecacheUtility::GetTopmostComponents<Label>(false, roots), ::testing::ElementsAre(label_));
  // The search matches derived types: the screen counts as a Container and hides the panel beneath
  // it.
  EXPECT_THAT(PrecacheUtility::GetTopmostComponents<Container>(false, roots), ::testing::ElementsAre(screen_));
  label_->gameObject().SetActive(false);
  // Empty rather than deeper_: an inactive object takes everything below it out of the search.
  EXPECT_TRUE(PrecacheUtility::GetTopmostComponents<Label>(false, roots).empty());
  EXPECT_THAT(PrecacheUtility::GetTopmostComponents<Label>(true, roots), ::testing::ElementsAre(label_));
}

class LoaderTest : public ComponentsTest {
 protected:
  // Each prefab carries a function that builds a new object under the given parent. The two differ
  // in what the loader can find: withLabel_ yields a Label, bare_ an object without one.
  LoaderTest()
      : withLabel_("Loaded",
                   [](engine::Transform* parent) {
                     engine::GameObject* object = engine::GameObject::Create("Loaded", parent);
                     object->AddComponent<VisualObject>(ControlGroups());
                     object->AddComponent<Label>();
                     return object;
                   },
                   {}),
        bare_("Bare", [](engine::Transform* parent) { return engine::GameObject::Create("Bare", parent); }, {}) {}

  engine::Prefab withLabel_;
  engine::Prefab bare_;
  Loader loader_;
};

TEST_F(LoaderTest, InstantiatesUnderTheParentAndHandsOverTheComponent) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  Label* loaded = nullptr;
  // The callback has run by the time Load returns, so `loaded` can be checked at once. The last
  // argument asks for the component to be initialised.
  loader_.Load<Label>(
      withLabel_, &parent->transform(), [&](Label* label) { loaded = label; }, true);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->gameObject().transform().parent(), &parent->transform());
  EXPECT_TRUE(loaded->IsInitialized());
}

TEST_F(LoaderTest, FailuresOfTheDefaultLoader) {
  bool called = false;
  // `called` becomes true only if the callback runs and is given null.
  loader_.Load<Label>(
      bare_, nullptr, [&](Label* label) { called = label == nullptr; }, false);
  EXPECT_TRUE(called);  // not initialising: no component is fine
  // The same prefab as above, but now there would have to be a component to initialise.
  EXPECT_THROW(loader_.Load<Label>(
                   bare_, nullptr, [](Label*) {}, true),
               std::invalid_argument);
  // The prefab is good here; the empty callback alone makes the call fail.
  EXPECT_THROW(loader_.Load<Label>(withLabel_, nullptr, {}, false), std::invalid_argument);
  EXPECT_THROW(loader_.Load<Label>(
                   "No/Such/Template", nullptr, [](Label*) {}, false),
               std::invalid_argument);
  // The Loader takes ownership and uses the new strategy from here on, so checks of the default
  // one must come before this line.
  loader_.SetLoader(std::make_unique<AddressableLoader>());
  EXPECT_THROW(loader_.Load<Label>(
                   withLabel_, nullptr, [](Label*) {}, false),
               std::logic_error);
}

TEST(SembrolithGUITest, ScalesAboutAPivotAndShrinksRegionsBelowTheTab) {
  // With the pivot at the origin, position and size both double.
  EXPECT_EQ(SembrolithGUI::GetScaledRect({10, 20, 100, 50}, 2, {0, 0}), (engine::Rect{20, 40, 200, 100}));
  // With the pivot on the rectangle's own corner, the corner stays and only the size halves.
  EXPECT_EQ(SembrolithGUI::GetScaledRect({10, 20, 100, 50}, 0.5f, {10, 20}), (engine::Rect{10, 20, 50, 25}));
  // The size is divided by the scale, 400 x 200 becoming 200 x 100, and the top moves down by 21,
  // from 20 to 41.
  EXPECT_EQ(SembrolithGUI::ScaledRegionArea({10, 20, 400, 200}, 2), (engine::Rect{10, 41, 200, 100}));
}

TEST(SembrolithGUITest, ScaledRegionsMagnifyAboutTheirAreaAndRestoreTheTransform) {
  engine::PlayerLoop loop;
  auto& gui = loop.Service<engine::ImmediateGui>();
  // A shift set beforehand, to show that the region combines with the current matrix instead of
  // replacing it.
  gui.matrix = engine::Matrix4x4::Translate({5, 0, 0});
  SembrolithGUI::BeginScaledRegion(gui, {100, 50, 400, 200}, 2);
  ASSERT_EQ(gui.groups().size(), 1u);
  EXPECT_EQ(gui.groups()[0], (engine::Rect{100, 71, 200, 100}));
  // A point 10 right of the group's corner lands 20 right of it, and the
  // earlier transform still applies.
  const engine::Vector2 p = gui.ToScreen({10, 0});
  // The earlier shift is magnified too: 100 + 2 * (10 + 5) = 130. Scaling first and shifting
  // afterwards would give 125.
  EXPECT_NEAR(p.x, 100 + 20 + 10, 1e-4);  // (110 + 5) scaled about 100, then moved
  EXPECT_NEAR(p.y, 71, 1e-4);
  SembrolithGUI::EndScaledRegion(gui);
  EXPECT_TRUE(gui.groups().empty());
  EXPECT_EQ(gui.matrix, engine::Matrix4x4::Translate({5, 0, 0}));
  // The region was closed above, so a second End has no Begin to match.
  EXPECT_THROW(SembrolithGUI::EndScaledRegion(gui), std::logic_error);
}

}  // namespace
}  // namespace CalMorren::Sembrolith::testing
