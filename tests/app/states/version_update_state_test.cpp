#include "app/states/version_update_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "intro_doubles.h"
#include "states_fixture.h"

namespace app {
namespace {

using testing::Journal;
using Button = VersionUpdateScreen::Button;

constexpr const char* kKey = "Tests/VersionUpdateScreen";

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

  VersionUpdateScreen& Popup() { return *dynamic_cast<VersionUpdateScreen*>(handle_.Instance()); }
  static void Click(Button* button) { button->Clicked().Raise(*button); }
  void Show(VersionUpdateType type) {
    versionUpdate_.type = type;
    Run(state_.Enter());
  }

  ReturnToMenuConfirmedTrigger returnToMenu_;
  std::vector<engine::Subscription> fired_ = testing::RecordFiring(journal_, {&returnToMenu_});
  testing::FakeVersionUpdate versionUpdate_;
  BackKeyEvents events_;
  testing::RecordingLog log_{journal_};
  flow::AssetSource<VersionUpdateScreen> handle_ = flow::AssetSource<VersionUpdateScreen>::FromKey(kKey);
  bool storeFails_ = false;
  VersionUpdateState state_{
      returnToMenu_, versionUpdate_, events_, handle_, camera_, log_, [this](const std::string& url) {
        journal_->push_back("Store " + url);
        if (storeFails_) throw std::runtime_error("no store app");
      }};
};

const std::string kStore = "Store market://details?id=com.calmorren.glimo";

TEST_F(VersionUpdateStateTest, ForcedUpdateCannotBeDeclined) {
  Show(VersionUpdateType::Force);
  EXPECT_FALSE(Popup().closeButton->gameObject().activeSelf());
  EXPECT_FALSE(Popup().closeBackgroundButton->IsInteractive());
  Click(Popup().closeBackgroundButton);
  events_.backKey.Raise();
  Click(Popup().updateButton);
  Click(Popup().updateButton);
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
  Click(Popup().updateButton);
  EXPECT_EQ(Take(), GetParam().expected);
  Run(state_.Exit());
  Frames(2);
  EXPECT_EQ(Count("VersionUpdate"), 0u);
  events_.backKey.Raise();
  EXPECT_EQ(Take(), Journal{});
}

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
  EXPECT_EQ(Take(), (Journal{kStore, "Error Failed to open store page", "Error no store app"}));
  storeFails_ = false;
  Click(Popup().updateButton);
  EXPECT_EQ(Take(), Journal{kStore});
}

TEST(OpenUrlTest, HeadlessRunLogsTheUrlAndAnEmptyUrlIsRefused) {
  engine::Application::SetCommandLine({"--headless"});
  engine::LogCapture log;
  engine::Application::OpenURL("market://details?id=com.calmorren.glimo");
  EXPECT_TRUE(log.Contains("OpenURL (headless): market://details?id=com.calmorren.glimo"));
  EXPECT_THROW(engine::Application::OpenURL(""), std::invalid_argument);
  engine::Application::SetCommandLine(std::vector<std::string>{});
}

}  // namespace
}  // namespace app
