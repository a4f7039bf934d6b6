/*
 * Follows the overlay button from the launch arguments to the debug screen it opens. Each test
 * hands its arguments to Create, looks the button up in the scene and calls its pointer handlers
 * directly, so the order of the calls stands in for the order of real input events. The fixture
 * registers the templates and clears the arguments at the end, so neither carries over between
 * tests. Tests that expect a screen, or expect none after a drag, call Start first.
 */
#include "ads/debug/debug_screen_overlay.h"

#include <gtest/gtest.h>

#include "ads/debug/debug_fixture.h"

namespace ads {
namespace {

using testing::DebugScreenFixture;

class DebugScreenOverlayTest : public ::testing::Test, protected DebugScreenFixture {
 protected:
  // Creates the overlay as the facade's start does, with `arguments`.
  DebugScreenOverlayDraggableButton* Create(std::vector<std::string> arguments) {
    // The arguments must be in place before the overlay is created, because they decide whether a
    // button appears and at which edge. The result is null when no button exists after the first
    // frame.
    engine::Application::SetCommandLine(std::move(arguments));
    DebugScreenOverlayBootstrap::CreateOverlay(manager);
    Step(kFrame);
    return engine::GameObject::FindFirstObjectByType<DebugScreenOverlayDraggableButton>();
  }
  static engine::RectTransform& Rect(DebugScreenOverlayDraggableButton& button) {
    return *button.GetComponent<engine::RectTransform>();
  }
};

TEST_F(DebugScreenOverlayTest, WithoutTheArgumentThereIsNoOverlayWhateverThePosition) {
  EXPECT_EQ(Create({"--adoverlay_position=centerright"}), nullptr);
}

struct EdgeCase {
  const char* name;
  std::vector<std::string> arguments;
  // True expects the right edge (anchor x 1), false the left one (anchor x 0).
  bool right;
};

class OverlayEdgeTest : public DebugScreenOverlayTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(OverlayEdgeTest, TheButtonSitsAtTheMiddleOfItsEdge) {
  DebugScreenOverlayDraggableButton* button = Create(GetParam().arguments);
  ASSERT_NE(button, nullptr);
  const engine::RectTransform& rect = Rect(*button);
  const float x = GetParam().right ? 1.0f : 0.0f;
  EXPECT_EQ(rect.anchorMin(), (engine::Vector2{x, 0.5f}));
  EXPECT_EQ(rect.anchorMax(), (engine::Vector2{x, 0.5f}));
  const float w = rect.sizeDelta().x;
  // A width of zero would make the expected offset 0 at either edge, and the last check would
  // prove nothing.
  ASSERT_GT(w, 0);
  // The offset is half a width inwards from the anchored edge: a button 80 wide sits at x 40 on
  // the left and at -40 on the right.
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{GetParam().right ? -w / 2 : w / 2, 0}));
}

// A bare flag and a flag with an empty value both switch the overlay on. Only "centerright" moves
// it; another value such as "right" leaves it at the left.
INSTANTIATE_TEST_SUITE_P(
    Positions, OverlayEdgeTest,
    ::testing::Values(EdgeCase{"NoPosition", {"--adoverlay"}, false},
                      EdgeCase{"EmptyValueCounts", {"--adoverlay="}, false},
                      EdgeCase{"CenterRight", {"--adoverlay", "--adoverlay_position=centerright"}, true},
                      EdgeCase{"OtherValuesMeanLeft", {"--adoverlay", "--adoverlay_position=right"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugScreenOverlayTest, ATapOpensTheDebugScreen) {
  Start();
  DebugScreenOverlayDraggableButton* button = Create({"--adoverlay"});
  ASSERT_NE(button, nullptr);
  engine::PointerEventData tap;
  button->OnPointerClick(tap);
  Step(kFrame);
  EXPECT_NE(OpenScreen(), nullptr);
}

TEST_F(DebugScreenOverlayTest, AClickEndingADragOfMoreThanFiveUnitsOpensNothingAndTheButtonFollows) {
  Start();
  DebugScreenOverlayDraggableButton* button = Create({"--adoverlay"});
  ASSERT_NE(button, nullptr);
  const engine::Vector2 start = Rect(*button).anchoredPosition();
  engine::PointerEventData drag;
  drag.position = {100, 500};
  button->OnBeginDrag(drag);
  // From (100, 500) this is about 3.6 units away, below the limit of five; the next position is 10
  // away and passes it.
  drag.position = {103, 502};
  drag.delta = {3, 2};
  button->OnDrag(drag);
  EXPECT_FALSE(button->IsDragging()) << "within five units";
  drag.position = {110, 500};
  drag.delta = {7, -2};
  button->OnDrag(drag);
  EXPECT_TRUE(button->IsDragging());
  const engine::Vector2 moved = Rect(*button).anchoredPosition() - start;
  // Pointer deltas are divided by the canvas scale: at a scale of 2, 10 pixels move the button 5
  // units. The deltas add up to 3 + 7 = 10 and 2 - 2 = 0, so the movement below the limit counts
  // too.
  const float scale = button->GetComponentInParent<engine::Canvas>()->scaleFactor();
  EXPECT_NEAR(moved.x, 10 / scale, 1e-3);
  EXPECT_NEAR(moved.y, 0, 1e-3);
  // The click comes before the end of the drag, while the button still counts as dragged; that is
  // what keeps the screen shut.
  button->OnPointerClick(drag);
  button->OnEndDrag(drag);
  Step(kFrame);
  EXPECT_EQ(OpenScreen(), nullptr);
}

TEST_F(DebugScreenOverlayTest, APressDarkensTheButtonAtFullOpacity) {
  DebugScreenOverlayDraggableButton* button = Create({"--adoverlay"});
  ASSERT_NE(button, nullptr);
  auto* image = button->GetComponent<engine::Image>();
  const engine::Color original = image->color();
  ASSERT_LT(original.a, 1.0f) << "the template's colour is translucent";
  engine::PointerEventData press;
  button->OnPointerDown(press);
  // Red and blue drop to three quarters, for example 0.8 to 0.6, while alpha is raised to 1 rather
  // than scaled.
  EXPECT_NEAR(image->color().r, original.r * 0.75f, 1e-4);
  EXPECT_NEAR(image->color().b, original.b * 0.75f, 1e-4);
  EXPECT_EQ(image->color().a, 1.0f);
  button->OnPointerUp(press);
  EXPECT_EQ(image->color(), original);
}

TEST_F(DebugScreenOverlayTest, AMissingTemplateIsLogged) {
  engine::PrefabRegistry::Unregister(DebugScreenOverlayBootstrap::kTemplate);
  EXPECT_EQ(Create({"--adoverlay"}), nullptr);
  EXPECT_TRUE(log.Contains("[KVRSDK][Ads] Missing \"CalmorrenAdsDebugScreenOverlay\""));
}

TEST_F(DebugScreenOverlayTest, TheFacadeBuildsTheOverlayOnceThroughItsSeam) {
  engine::Application::SetCommandLine(std::vector<std::string>{"--adoverlay"});
  // A second manager is built here with the overlay seam filled in. Init runs twice on it, yet one
  // button may exist, so a repeated start must not build another.
  AdManager withOverlay(std::make_shared<HostProxy>(Needs()),
                        AdManager::Seams{.createDebugOverlay = DebugScreenOverlayBootstrap::CreateOverlay});
  withOverlay.Init().Forget();
  withOverlay.Init().Forget();
  Step(kFrame);
  EXPECT_EQ(engine::GameObject::FindObjectsByType<DebugScreenOverlayDraggableButton>().size(), 1u);
}

}  // namespace
}  // namespace ads
