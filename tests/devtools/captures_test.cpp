#include <gtest/gtest.h>

#include "devtools/common_debug_commands.h"
#include "devtools/debug_tools_elements.h"
#include "devtools/debug_tools_view.h"
#include "devtools_fixture.h"
#include "platform/framerategraph/graph_debug_page.h"
#include "support/software_capture.h"

namespace devtools::testing {
namespace {

using engine::Color32;

// Screens at half the reference size (540 x 960), pixels from the top left.
class CaptureTest : public DevtoolsTest {
 protected:
  [[nodiscard]] Color32 At(int x, int y) const { return capture_.At(x, 959 - y); }
  static bool Light(Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }
  static bool Blue(Color32 c) { return c.b > c.r + 80 && c.b > c.g + 40; }
  static bool Yellow(Color32 c) { return c.r > 200 && c.g > 180 && c.b < 160; }
  static bool Indigo(Color32 c) { return c.b > c.g + 30 && c.r < 60 && c.g < 60; }

  test_support::SoftwareCapture capture_{loop_, 540, 960};
};

// Carries one method of each kind the window draws.
class Sample {
 public:
  void Reload() {}
  [[nodiscard]] bool Muted() const { return true; }
  [[nodiscard]] int Coins() const { return 120; }
  void SetLevel(int /*level*/) {}
  static std::vector<DebugMethodAttribute<Sample>> DebugMethods() {
    using A = DebugMethodAttribute<Sample>;
    return {A::Method("Reload level", "Level", "Reload", &Sample::Reload),
            A::Method("Set level", "Level", "SetLevel", &Sample::SetLevel, {"level"}),
            A::Method("Muted", "Audio", "Muted", &Sample::Muted),
            A::Method("Coins", "Economy", "Coins", &Sample::Coins)};
  }
};

TEST_F(CaptureTest, TheDebugSheetSlidesInWithItsTitleAndRows) {
  ASSERT_TRUE(capture_.Ready());
  Staging();
  appInfo_->idfv = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
  appInfo_->advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  DebugService& service = MakeService();
  CheatServices services;
  services.appInfo = appInfo_;
  services.haptics = std::make_shared<StandardHaptics>();
  CommonDebugCommands commands(service, services);
  commands.Initialize();
  Frames(1);
  service.OpenDebugMenu();
  Frames(30);
  capture_.Save("debug_sheet.png");
  EXPECT_FALSE(Light(At(10, 480)));  // the shaded game at the left
  EXPECT_TRUE(Indigo(At(300, 30)));  // the header
  EXPECT_TRUE(Blue(At(300, 125)));   // the IDFV button, first row
  EXPECT_TRUE(Light(At(300, 940)));  // the drawer's surface below the rows

  // A page longer than the screen ends in a row that shows the next rows.
  service.RootPage()->Click(service.RootPage()->Find("Haptics")->id);
  Frames(1);
  capture_.Save("debug_sheet_haptics.png");
  EXPECT_TRUE(Light(At(300, 500)));  // a slider row
  commands.Dispose();
}

TEST_F(CaptureTest, TheGraphsPageShowsItsReadingsAndModules) {
  ASSERT_TRUE(capture_.Ready());
  Staging();
  DebugService& service = MakeService();
  CheatServices services;
  services.appInfo = appInfo_;
  CommonDebugCommands commands(service, services);
  commands.Initialize();
  Frames(1);
  service.OpenDebugMenu();
  Frames(30);
  platform::debugsheet::DefaultDebugPage& root = *service.RootPage();
  root.Click(root.Find(platform::framerategraph::kPackageName)->id);
  Frames(40);  // past a refresh of the readings
  capture_.Save("debug_sheet_graph.png");
  platform::debugsheet::DebugPageBase& page = *sheet_->CurrentPage();
  EXPECT_EQ(page.Title(), platform::framerategraph::kPackageName);
  EXPECT_EQ(page.Find("FPS")->subText, "60.0 now / 60.0 average");
  EXPECT_EQ(page.Find("FPS module")->subText, "Basic");  // switched on by the menu
  EXPECT_TRUE(Indigo(At(300, 30)));  // the header
  EXPECT_TRUE(Light(At(300, 124)));  // the first reading, a label
  EXPECT_TRUE(Blue(At(300, 236)));   // the first module's row, a button
  commands.Dispose();
}

TEST_F(CaptureTest, TheToolsWindowListsTheCategoriesAndDrawsTheSelectedOne) {
  ASSERT_TRUE(capture_.Ready());
  auto& repository = loop_.Service<DebugMethodRepository>();
  Sample sample;
  repository.Register(sample);
  DebugToolsView* view = CreateDebugToolsView(repository, [] { return true; });
  ASSERT_NE(view, nullptr);
  view->ToggleVisibility();
  auto* categories = dynamic_cast<ToolsListView*>(view->Root()->Q("categories_view"));
  ASSERT_NE(categories, nullptr);
  categories->Select(2);  // "Level": an action and a form
  Frames(2);
  capture_.Save("tools_window.png");
  EXPECT_TRUE(Blue(At(452, 40)));    // the close button
  EXPECT_TRUE(Yellow(At(45, 195)));  // the selected category
  EXPECT_TRUE(Blue(At(210, 300)));   // the form's Execute
  EXPECT_TRUE(Light(At(300, 600)));  // the surface below the methods
}

}  // namespace
}  // namespace devtools::testing
