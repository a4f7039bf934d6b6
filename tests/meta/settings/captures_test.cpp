/*
 * Renders the settings and profile popups in software and checks a few pixels of the result. Each
 * test fills the doubles, opens the screen through its presenter, lets the frames settle, saves
 * the picture and then samples colours. The checks use loose colour classes rather than a
 * comparison with a stored image, so small changes of layout or shade can pass.
 */
#include <gtest/gtest.h>

#include "foundation/memory_data_sources.h"
#include "level/screens/screen_doubles.h"
#include "meta/settings/profile_settings_screen_presenter.h"
#include "meta/settings/settings_meta_screen_presenter.h"
#include "settings_fixture.h"
#include "support/fake_app_info.h"
#include "support/software_capture.h"

namespace meta::testing {
namespace {

using engine::Color32;

// The popups rendered at half the reference size (540 x 960).
class SettingsCaptureTest : public SettingsScreensTest {
 protected:
  // A fatal assertion here keeps the test body from running when the capture is not ready.
  void SetUp() override { ASSERT_TRUE(capture_.Ready()); }
  [[nodiscard]] Color32 At(int x, int y) const { return capture_.At(x, y); }
  void Save(const char* name) const { capture_.Save(name); }
  static bool Light(Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }
  static bool Dim(Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }
  // Green must lead red by more than 60 and blue by more than 40: (60, 130, 80) passes, while
  // white fails because its channels are equal.
  static bool Green(Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; }
  [[nodiscard]] int GreenPixels() const {
    int green = 0;
    // Every second column and row is sampled, 270 x 480 points, so the result is a count of
    // samples and not of pixels.
    for (int y = 0; y < 960; y += 2)
      for (int x = 0; x < 540; x += 2) green += Green(At(x, y)) ? 1 : 0;
    return green;
  }

  // Built on the base class's loop_, which exists before this member and outlives it.
  test_support::SoftwareCapture capture_{loop_, 540, 960};
  level::screens::testing::FakeDebugService debug_;
  test_support::FakeAppInfo appInfo_;
  RecordingZendesk zendesk_;
};

TEST_F(SettingsCaptureTest, Settings) {
  appInfo_.version = "1.2.3";
  appInfo_.buildNumber = "45";
  appInfo_.idfv = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
  appInfo_.debugMode = true;
  auto handle = flow::AssetSource<SettingsMetaScreen>::FromKey(std::string(kSettingsMetaScreenPrefab));
  SettingsMetaScreenPresenter presenter(handle, {camera_, appInfo_, debug_, zendesk_, audio_, haptics_},
                                        SettingsLinks{"https://a", "https://b"});
  presenter.SetAppSettingsData({true, false, true});
  Await(presenter.Enter());
  Settle();
  Save("settings.png");
  // A white card over the dimmed backdrop; the two switches that are on
  // lit green.
  EXPECT_TRUE(Dim(At(8, 8)));
  EXPECT_TRUE(Light(At(270, 480)));
  EXPECT_GT(GreenPixels(), 0);
}

TEST_F(SettingsCaptureTest, Profile) {
  auto portraits = std::make_shared<Calmorren::Data::InMemoryDataSource<app::PortraitSprites>>(
      app::PortraitSprites{{{"PortraitDefault", "Portraits/PortraitDefault"},
                            {"PortraitFox", "Portraits/PortraitFox"},
                            {"PortraitOwl", "Portraits/PortraitOwl"},
                            {"PortraitBear", "Portraits/PortraitBear"},
                            {"PortraitCat", "Portraits/PortraitCat"},
                            {"PortraitFrog", "Portraits/PortraitFrog"}}});
  auto handle = flow::AssetSource<ProfileSettingsScreen>::FromKey(std::string(kProfileSettingsScreenPrefab));
  ProfileSettingsScreenPresenter presenter(handle, {portraits, camera_, safeArea_, audio_, haptics_},
                                           DefaultProfileScreenTabConfigs());
  Await(presenter.Initialize({"Mira", "PortraitDefault"}));
  Settle();
  // The profile opens with the default portrait, so tapping the fox moves the choice to another
  // pill before the picture is taken.
  for (PortraitSelectionPill* pill : presenter.Screen()->SpawnedPortraits())
    if (pill->PortraitId() == "PortraitFox") {
      engine::PointerEventData data;
      pill->button->OnPointerClick(data);
    }
  Settle();
  Save("profile.png");
  // The card over the dimmed lobby; the chosen pill's green ring and the
  // green save button.
  EXPECT_TRUE(Dim(At(8, 8)));
  // The middle of the 540 x 960 picture.
  EXPECT_TRUE(Light(At(270, 480)));
  EXPECT_GT(GreenPixels(), 0);
}

}  // namespace
}  // namespace meta::testing
