/*
 * Draws the app info panel through its entry in the debug method repository and checks its labels,
 * how taps copy and mark ids, and how templates are looked up. The fixture fills a fake with known
 * facts and registers the entry; Draw then asks the entry's drawer for the panel, the way a user
 * of the repository would. Taps act on two pieces of state that must agree: the selected class on
 * the labels and the text in the loop's clipboard service. The remaining tests cover a second
 * registration and a panel that has no template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/identity/app_info_panel.h"
#include "devtools/api/debug_method_repository.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/clipboard.h"
#include "support/fake_app_info.h"

namespace Calmorren::AppInfo {
namespace {

using devtools::DebugLabel;

class AppInfoPanelTest : public ::testing::Test {
 protected:
  // This body runs after the members are built, so debug_ has already registered its entry when
  // the facts are set. The labels show them because the panel is drawn later.
  AppInfoPanelTest() {
    info_.idfv = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    info_.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    info_.installId = "install-7";
    info_.externalId = "external-9";
    info_.buildNumber = "45";
    info_.version = "1.2.3";
    info_.startCount = 3;
  }

  // The panel as the developer window draws it: through the registered
  // entry's drawer, into a root element.
  AppInfoPanel& Draw() {
    const auto& methods = repository_.DebugMethods();
    EXPECT_EQ(methods.size(), 1u);
    EXPECT_NE(methods.at(0).CustomDrawer()->CreateUi(methods.at(0), &root_), nullptr);
    // The drawer adds the panel to root_, so the newest child is the one just drawn. The cast to a
    // reference throws if that child is another type.
    return dynamic_cast<AppInfoPanel&>(*root_.hierarchy().back());
  }
  [[nodiscard]] static DebugLabel& Label(AppInfoPanel& panel, const char* name) {
    auto* label = dynamic_cast<DebugLabel*>(panel.Q(name));
    EXPECT_NE(label, nullptr) << name;
    return *label;
  }
  // The result follows the order of this list and not the order of the taps. It includes labels
  // that do not copy, so a mark on one of those would be noticed.
  [[nodiscard]] static std::vector<std::string> Selected(AppInfoPanel& panel) {
    std::vector<std::string> selected;
    for (const char* name : {"idfv", "advertising_id", "install_id", "external_id", "build_number", "app_id"})
      if (Label(panel, name).ClassListContains(DebugLabel::SelectedClass)) selected.emplace_back(name);
    return selected;
  }
  [[nodiscard]] std::string Clipboard() { return loop_.Service<engine::Clipboard>().text(); }

  // The loop comes first because it owns the services used below: repository_ refers into it, and
  // debug_ needs both info_ and repository_ to be ready.
  engine::PlayerLoop loop_;
  test_support::FakeAppInfo info_;
  devtools::DebugMethodRepository& repository_ = loop_.Service<devtools::DebugMethodRepository>();
  AppInfoDebug debug_{info_, repository_};
  engine::VisualElement root_;
};

TEST_F(AppInfoPanelTest, TheEntryIsAppInfoInItsOwnCategory) {
  ASSERT_EQ(repository_.DebugMethods().size(), 1u);
  EXPECT_EQ(repository_.DebugMethods()[0].Name(), "App Info");
  EXPECT_EQ(repository_.DebugMethods()[0].Category(), "App Info");
}

TEST_F(AppInfoPanelTest, ASecondRegistrationOfTheTypeAddsNothing) {
  test_support::FakeAppInfo other;
  other.idfv = "other";
  const AppInfoDebug again(other, repository_);
  ASSERT_EQ(repository_.DebugMethods().size(), 1u);
  // The first registration wins, so the panel still reads from info_ and not from `other`, which
  // must have left no trace.
  EXPECT_EQ(Label(Draw(), "idfv").text(), info_.idfv);
}

struct LabelCase {
  const char* name;
  std::string text;
};

class AppInfoLabels : public AppInfoPanelTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AppInfoLabels, EachLabelShowsItsFact) { EXPECT_EQ(Label(Draw(), GetParam().name).text(), GetParam().text); }

// Facts that the fixture does not set, such as "debug", "1.3.0" and "app", come from the fake's
// own values. The label name doubles as the test name, so it has to be unique and limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Facts, AppInfoLabels,
                         ::testing::Values(LabelCase{"idfv", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
                                           LabelCase{"advertising_id", "38400000-8cf0-11bd-b23e-10b96e40000d"},
                                           LabelCase{"install_id", "install-7"}, LabelCase{"external_id", "external-9"},
                                           LabelCase{"build_number", "45"}, LabelCase{"build_variant", "debug"},
                                           LabelCase{"app_version", "1.2.3"},
                                           LabelCase{"previous_app_version", "1.3.0"}, LabelCase{"app_id", "app"},
                                           LabelCase{"app_start_count", "3"}, LabelCase{"first_startup", "False"},
                                           LabelCase{"environment", "Production"},
                                           LabelCase{"install_date", "01/01/0001 00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
  const char* name;
  std::vector<const char*> taps;
  std::vector<std::string> selected;
  std::string clipboard;
};

class AppInfoTaps : public AppInfoPanelTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(AppInfoTaps, OnlyTheLastCopiedIdIsMarkedAndOnTheClipboard) {
  // A known text is put on the clipboard first, so a tap that copies nothing can be told from one
  // that does.
  loop_.Service<engine::Clipboard>().set_text("before");
  AppInfoPanel& panel = Draw();
  for (const char* tap : GetParam().taps) Label(panel, tap).Click();
  EXPECT_EQ(Selected(panel), GetParam().selected);
  EXPECT_EQ(Clipboard(), GetParam().clipboard);
}

// A second copy moves the mark: install_id then idfv leaves only idfv. Tapping the same id twice
// does not switch the mark off. build_number and app_id neither copy nor clear, so after
// install_id then build_number the mark and "install-7" both remain.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AppInfoTaps,
    ::testing::Values(
        TapCase{"InstallThenIdfv", {"install_id", "idfv"}, {"idfv"}, "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
        TapCase{"SameTwice", {"external_id", "external_id"}, {"external_id"}, "external-9"},
        TapCase{"AdvertisingId", {"advertising_id"}, {"advertising_id"}, "38400000-8cf0-11bd-b23e-10b96e40000d"},
        TapCase{"NotACopyLabel", {"build_number", "app_id"}, {}, "before"},
        TapCase{"CopyThenNotACopyLabel", {"install_id", "build_number"}, {"install_id"}, "install-7"}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel class without a registered template.
class UnlistedPanel final : public devtools::BaseDebugPanel {
 public:
  // The template is looked up by this text, so the id has to be spelled out in full.
  UnlistedPanel() : BaseDebugPanel("Calmorren::AppInfo::UnlistedPanel") {}
};

TEST_F(AppInfoPanelTest, APanelWithoutATemplateStaysEmptyWithAWarning) {
  // Must exist before the panel, since the missing template is reported while the panel is being
  // constructed.
  const engine::LogCapture log;
  const UnlistedPanel panel;
  EXPECT_TRUE(panel.hierarchy().empty());
  EXPECT_TRUE(log.Contains("Failed to find VisualTreeAsset for type Calmorren::AppInfo::UnlistedPanel"));
}

TEST(VisualTreeAssetModelsRepositoryTest, IdsMatchExactlyAndTheFirstOfTwoWins) {
  devtools::VisualTreeAssetModelsRepository repository;
  // Lookup compares the whole id with its case. "AppInfo::AppInfoPanel" finds nothing, although it
  // is the tail of a registered id and "AppInfoPanel" is registered too. A repeated id does not
  // replace the first template.
  repository.Add("Calmorren::AppInfo::AppInfoPanel", "first");
  repository.Add("Calmorren::AppInfo::AppInfoPanel", "second");
  repository.Add("AppInfoPanel", "short");
  ASSERT_NE(repository.Get("Calmorren::AppInfo::AppInfoPanel"), nullptr);
  EXPECT_EQ(repository.Get("Calmorren::AppInfo::AppInfoPanel")->VisualTreeAsset, "first");
  EXPECT_EQ(repository.Get("calmorren::appinfo::appinfopanel"), nullptr);
  EXPECT_EQ(repository.Get("AppInfo::AppInfoPanel"), nullptr);
}

}  // namespace
}  // namespace Calmorren::AppInfo
