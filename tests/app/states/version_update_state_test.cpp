/*
 * Checks how the version update popup answers its buttons, its backdrop and the back key, for soft
 * updates that can be declined and forced ones that cannot. One fixture builds a bare screen and
 * raises button events directly; a second, derived from it, draws the registered app prefab over
 * the intro and taps it by pixel position. In both, opening the store is a callback that writes to
 * the same journal as the fired triggers and the log, so a single list shows what happened and in
 * which order. A separate test covers opening URLs in a headless run.
 */
#include "app/states/version_update_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/states/app_screen_prefabs.h"
#include "app/states/intro_screen.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/ui/event_system.h"
#include "intro_doubles.h"
#include "states_fixture.h"
#include "support/software_capture.h"

namespace app {
namespace {

using testing::Journal;
using Button = VersionUpdateScreen::Button;

constexpr const char* kKey = "Tests/VersionUpdateScreen";

// Gives the state a back key that tests can raise through the public event. The other events exist
// only because the interface must return a reference, and nothing here raises them; EachSecond and
// EachFrame even share one.
class BackKeyEvents final : public foundation::IUnityEventsService {
 public:
  void Initialize() override {}
  void Dispose() override {}
  engine::Event<>& EachSecond() override { return unused_; }
  engine::Event<>& EachFrame() override { return unused_; }
  engine::Event<bool>& ApplicationPausedChanged() override { return unusedBool_; }
  engine::Event<>& ApplicationPauseButtonPressed() override { return backKey; }
  engine::Event<bool>& ApplicationFocusChanged() override { return unusedBool_; }
  engine::Event<> backKey;

 private:
  engine::Event<> unused_;
  engine::Event<bool> unusedBool_;
};

class VersionUpdateStateTest : public testing::StatesFixture {
 protected:
  VersionUpdateStateTest() {
    engine::PrefabRegistry::Register(kKey, [](engine::Transform* parent) {
      return testing::BuildFadingScreen<VersionUpdateScreen>(
          "VersionUpdate", parent, 0.3f, [](engine::GameObject& root, VersionUpdateScreen& screen) {
            auto button = [&root](const char* name) {
              return &engine::GameObject::Create(name, &root.transform())->AddComponent<Button>();
            };
            screen.updateButton = button("Update");
            screen.closeButton = button("Close");
            screen.closeBackgroundButton = button("Background");
            screen.initialisables = {screen.updateButton, screen.closeButton, screen.closeBackgroundButton};
          });
    });
  }
  ~VersionUpdateStateTest() override { engine::PrefabRegistry::Unregister(kKey); }

  // Dereferences the instance without a check, so it may be called only while the popup exists,
  // not after the state has been left.
  VersionUpdateScreen& Popup() { return *dynamic_cast<VersionUpdateScreen*>(handle_.Instance()); }
  // Raises the event itself and so bypasses pointer handling: even a button that is not
  // interactive gets its click delivered.
  static void Click(Button* button) { button->Clicked().Raise(*button); }
  void Show(VersionUpdateType type) {
    // Set before Enter, so that the state finds the type when it builds the popup.
    versionUpdate_.type = type;
    Run(state_.Enter());
  }

  // This and the members below, down to state_, are declared ahead of the state that refers to
  // them, so they are built before it and destroyed after it. The trigger also has to precede
  // fired_, which takes its address.
  ReturnToMenuConfirmedTrigger returnToMenu_;
  std::vector<engine::Subscription> fired_ = testing::RecordFiring(journal_, {&returnToMenu_});
  testing::FakeVersionUpdate versionUpdate_;
  BackKeyEvents events_;
  testing::RecordingLog log_{journal_};
  flow::AssetSource<VersionUpdateScreen> handle_ = flow::AssetSource<VersionUpdateScreen>::FromKey(kKey);
  // Read through the captured this at each call, so a test can switch it while the state is
  // already running.
  bool storeFails_ = false;
  VersionUpdateState state_{
      returnToMenu_, versionUpdate_, events_, handle_, camera_, log_, [this](const std::string& url) {
        // Written before the throw, so a failed attempt appears in the journal too.
        journal_->push_back("Store " + url);
        if (storeFails_) throw std::runtime_error("no store app");
      }};
};

// Has to stand above the parameter lists that use it, as they copy its value.
const std::string kStore = "Store market://details?id=com.calmorren.glimo";

TEST_F(VersionUpdateStateTest, ForcedUpdateCannotBeDeclined) {
  Show(VersionUpdateType::Force);
  EXPECT_FALSE(Popup().closeButton->gameObject().activeSelf());
  EXPECT_FALSE(Popup().closeBackgroundButton->IsInteractive());
  // The click is delivered although the button is not interactive, so the journal below shows that
  // the state itself does not take it as a decline.
  Click(Popup().closeBackgroundButton);
  events_.backKey.Raise();
  Click(Popup().updateButton);
  Click(Popup().updateButton);
  // Two update clicks give two store lines, which shows that the popup goes on listening; the
  // backdrop and the back key add nothing.
  EXPECT_EQ(Take(), (Journal{kStore, kStore}));
  EXPECT_EQ(Count("VersionUpdate"), 1u);
}

struct DeclineCase {
  const char* name;
  bool updateFirst;
  bool byBackKey;
  Journal expected;
};

class SoftDeclineTest : public VersionUpdateStateTest, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(SoftDeclineTest, DeclineLeadsToTheLobby) {
  Show(VersionUpdateType::Soft);
  EXPECT_TRUE(Popup().closeButton->gameObject().activeSelf());
  EXPECT_TRUE(Popup().closeBackgroundButton->IsInteractive());
  if (GetParam().updateFirst) Click(Popup().updateButton);
  if (GetParam().byBackKey)
    events_.backKey.Raise();
  else
    Click(Popup().closeButton);
  // After the decline the popup's buttons are no longer heard.
  Click(Popup().closeButton);
  // Neither this click nor the one before it may add a line, or the comparison below fails.
  Click(Popup().updateButton);
  EXPECT_EQ(Take(), GetParam().expected);
  // The trigger is only recorded here and moves no flow along, so the test has to leave the state
  // itself.
  Run(state_.Exit());
  Frames(2);
  EXPECT_EQ(Count("VersionUpdate"), 0u);
  // After Exit the back key must no longer reach the state. The earlier Take emptied the journal,
  // so anything found now would be new.
  events_.backKey.Raise();
  EXPECT_EQ(Take(), Journal{});
}

// The last case shows that going to the store does not count as a decline: the store line comes
// first, and the trigger fires only on the close click.
INSTANTIATE_TEST_SUITE_P(
    Ways, SoftDeclineTest,
    ::testing::Values(DeclineCase{"CloseButton", false, false, {"fired return-to-menu-confirmed"}},
                      DeclineCase{"BackKey", false, true, {"fired return-to-menu-confirmed"}},
                      DeclineCase{"UpdateThenClose", true, false, {kStore, "fired return-to-menu-confirmed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionUpdateStateTest, StorePageThatCannotOpenIsLoggedAndThePopupStays) {
  Show(VersionUpdateType::Force);
  storeFails_ = true;
  Click(Popup().updateButton);
  // The callback notes the attempt and throws; the state then logs a fixed message followed by the
  // text of the exception.
  EXPECT_EQ(Take(), (Journal{kStore, "Error Failed to open store page", "Error no store app"}));
  storeFails_ = false;
  // A second click that reaches the store proves that the failure did not cost the popup its
  // listener.
  Click(Popup().updateButton);
  EXPECT_EQ(Take(), Journal{kStore});
}

// The shipped popup over the intro, drawn at half the reference size
// (540 x 960) and tapped through the event system.
class VersionUpdatePopupTest : public VersionUpdateStateTest {
 protected:
  // Done here and not in a constructor because the ASSERT macros return from the function, which a
  // constructor does not allow. The prefabs must be registered before the lookup, and the intro is
  // opened first so that the popup has something to cover.
  void SetUp() override {
    ASSERT_TRUE(capture_.Ready());
    loop_.Service<engine::EventSystem>();
    RegisterAppScreenPrefabs();
    const auto intro = engine::PrefabRegistry::Find(kIntroScreenPrefab);
    ASSERT_NE(intro, nullptr);
    intro->Instantiate(nullptr)->GetComponent<IntroScreen>()->Open(true);
  }

  void ShowShipped(VersionUpdateType type) {
    versionUpdate_.type = type;
    Run(shipped_.Enter());
    // Half a second on top of the finished Enter, so that the picture has settled before pixels
    // are read.
    Frames(30);
  }
  // Screen pixels from the top left.
  [[nodiscard]] engine::Color32 At(int x, int y) const { return capture_.At(x, 959 - y); }
  void Tap(int x, int y) {
    // Tests count y from the top, the pointer from the bottom, so 625 becomes 959 - 625 = 334.
    const engine::Vector2 point{static_cast<float>(x), static_cast<float>(959 - y)};
    // Press and release each get a frame of their own, so the event system sees them one after the
    // other.
    loop_.Service<engine::Input>().QueuePointer(point, true);
    Frames();
    loop_.Service<engine::Input>().QueuePointer(point, false);
    Frames();
  }
  // Compares channels with each other instead of with an exact colour, which tolerates shading and
  // blending: (40, 90, 200) is blue because 200 exceeds both 120 and 130.
  static bool Blue(engine::Color32 c) { return c.b > c.r + 80 && c.b > c.g + 40; }
  static bool Green(engine::Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; }
  static bool Surface(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
  // The intro's violet, dimmed by the backdrop.
  static bool Dimmed(engine::Color32 c) { return c.r + c.g + c.b < 200 && c.b > c.g; }

  test_support::SoftwareCapture capture_{loop_, 540, 960};
  flow::AssetSource<VersionUpdateScreen> shippedHandle_ =
      flow::AssetSource<VersionUpdateScreen>::FromKey(std::string(kVersionUpdateScreenPrefab));
  // Shares the trigger, events and journal with the state of the base fixture. Tests on this
  // fixture enter only this one.
  VersionUpdateState shipped_{
      returnToMenu_, versionUpdate_, events_, shippedHandle_, camera_, log_, [this](const std::string& url) {
        journal_->push_back("Store " + url);
      }};
};

struct PopupCase {
  const char* name;
  VersionUpdateType type;
  const char* capture;
  bool laterShown;
  // On a width of 540 a lone button sits in the middle at 270; with two, they sit 108 pixels to
  // either side, at 162 and 378.
  int updateX;        // the centre of the update button
  Journal afterTaps;  // backdrop, card, then update
};

class VersionUpdatePopupLook : public VersionUpdatePopupTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(VersionUpdatePopupLook, ShowsTheCardOverTheDimmedIntroAndAnswersTaps) {
  const PopupCase& c = GetParam();
  ShowShipped(c.type);
  // Saved before the checks, so the picture is there to look at when one of them fails.
  capture_.Save(c.capture);
  EXPECT_TRUE(Dimmed(At(20, 100)));
  EXPECT_TRUE(Surface(At(60, 300))) << "the card's top";
  EXPECT_TRUE(Green(At(250, 375))) << "the arrow badge";
  EXPECT_TRUE(Green(At(c.updateX, 600)));
  // Checks both ways: the blue button must be there on a soft update and absent on a forced one.
  EXPECT_EQ(Blue(At(162, 600)), c.laterShown);
  EXPECT_FALSE(Green(At(c.updateX, 700))) << "the buttons stay on the card";
  Tap(270, 480);
  EXPECT_EQ(Take(), Journal{}) << "taps on the card go nowhere";
  // Update is tapped before the backdrop, because a backdrop tap declines a soft update and the
  // buttons are not heard after that. The soft case thus expects the store line and then the
  // trigger, the forced case the store line alone.
  Tap(c.updateX, 625);
  Tap(20, 100);
  EXPECT_EQ(Take(), c.afterTaps);
}

INSTANTIATE_TEST_SUITE_P(
    Updates, VersionUpdatePopupLook,
    ::testing::Values(PopupCase{"Soft",
                                VersionUpdateType::Soft,
                                "version_update_soft.png",
                                true,
                                378,
                                {kStore, "fired return-to-menu-confirmed"}},
                      PopupCase{"Forced", VersionUpdateType::Force, "version_update_forced.png", false, 270, {kStore}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VersionUpdatePopupTest, LaterOnASoftUpdateLeadsToTheLobby) {
  ShowShipped(VersionUpdateType::Soft);
  Tap(162, 625);
  EXPECT_EQ(Take(), Journal{"fired return-to-menu-confirmed"});
}

TEST(OpenUrlTest, HeadlessRunLogsTheUrlAndAnEmptyUrlIsRefused) {
  // The command line is set through a static call and outlasts the test, so the last line clears
  // it for the tests that follow.
  engine::Application::SetCommandLine({"--headless"});
  engine::LogCapture log;
  engine::Application::OpenURL("market://details?id=com.calmorren.glimo");
  EXPECT_TRUE(log.Contains("OpenURL (headless): market://details?id=com.calmorren.glimo"));
  EXPECT_THROW(engine::Application::OpenURL(""), std::invalid_argument);
  engine::Application::SetCommandLine(std::vector<std::string>{});
}

}  // namespace
}  // namespace app
