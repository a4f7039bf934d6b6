/*
 * Tests the components that fit interface elements to the screen: one shifts an element for a
 * safe-area inset, one insets it by a banner's height, and one picks a canvas reference
 * resolution. A test poses the screen, creates the manager, adds the component under the canvas
 * and steps a frame so that it starts. Later changes reach the component through the manager's
 * ScreenChanged event. Raising that event twice checks that adjustments do not pile up.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "techart_fixture.h"
#include "ui/techart/flip_canvas_scaler.h"
#include "ui/techart/iphone_x_check.h"
#include "ui/techart/ui_padding_in_pixels.h"

namespace CalMorren::UI {
namespace {

using TechArt::testing::TechArtFixture;

class ScreenFittingTest : public TechArtFixture {
 protected:
  // MakeManager must run first, because it sets canvas_; before that the parent is null.
  engine::RectTransform& Element() { return engine::MakeRect("Element", canvas_); }
};

// One adjustment mode, the screen side it watches, and a reader for the single value it moves.
struct CheckCase {
  IPhoneXCheck::Mode mode;
  IPhoneXCheck::SafeArea side;
  // Reads what the mode changes.
  float (*read)(engine::RectTransform&);
};
class IPhoneXCheckTest : public ScreenFittingTest, public ::testing::WithParamInterface<CheckCase> {};

float PositionY(engine::RectTransform& rect) { return rect.anchoredPosition().y; }
float TopEdge(engine::RectTransform& rect) { return rect.offsetMax().y; }
float BottomEdge(engine::RectTransform& rect) { return rect.offsetMin().y; }
float SizeY(engine::RectTransform& rect) { return rect.sizeDelta().y; }
float SizeX(engine::RectTransform& rect) { return rect.sizeDelta().x; }
// The readers dereference the component unchecked, so the element must already carry a
// LayoutElement or a LayoutGroup.
float Preferred(engine::RectTransform& rect) {
  return rect.gameObject().GetComponent<engine::LayoutElement>()->preferredHeight();
}
float MinHeight(engine::RectTransform& rect) {
  return rect.gameObject().GetComponent<engine::LayoutElement>()->minHeight();
}
float GroupTop(engine::RectTransform& rect) {
  return rect.gameObject().GetComponent<engine::LayoutGroup>()->padding().top;
}
float GroupBottom(engine::RectTransform& rect) {
  return rect.gameObject().GetComponent<engine::LayoutGroup>()->padding().bottom;
}

// The inset arrives and goes: the element moves by the padding and back,
// once each, whatever the number of notifications.
TEST_P(IPhoneXCheckTest, MovesOnceWhenTheInsetArrivesAndBackWhenItGoes) {
  const CheckCase& c = GetParam();
  Pose(1080, 2340, 420);
  TechArt::ScreenManager& manager = MakeManager();
  engine::RectTransform& element = Element();
  // Both layout components are added for every mode, so whichever reader the case uses finds its
  // target.
  element.gameObject().AddComponent<engine::LayoutElement>();
  element.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  IPhoneXCheck& check = element.gameObject().AddComponent<IPhoneXCheck>(manager);
  check.mode = c.mode;
  check.safeArea = c.side;
  // The fractional padding differs from the 44 pixel inset, which shows that the distance comes
  // from this field and that the inset only triggers it.
  check.padding = 44.6f;
  const float start = c.read(element);
  // Layout group padding holds whole units, so 44.6 is cut down to 44, not rounded to 45.
  const float moved =
      c.mode == IPhoneXCheck::Mode::LayoutGroupTopPadding || c.mode == IPhoneXCheck::Mode::LayoutGroupBottomPadding
          ? 44
          : 44.6f;
  // The safe area still covers the whole screen, so starting the component must move nothing.
  loop_.StepFrame(kFrame);
  EXPECT_FLOAT_EQ(c.read(element), start);

  // The rectangle is x, y, width, height with y counted from the bottom. Height 2296 of 2340
  // leaves 44 pixels, above the area when y is 0 and below it when y is 44.
  if (c.side == IPhoneXCheck::SafeArea::Top)
    screen().set_safeArea({0, 0, 1080, 2296});
  else
    screen().set_safeArea({0, 44, 1080, 2296});
  manager.ScreenChanged();
  manager.ScreenChanged();
  EXPECT_FLOAT_EQ(c.read(element), start + moved);
  EXPECT_TRUE(check.adjustmentEnabled());

  screen().set_safeArea({0, 0, 1080, 2340});
  manager.ScreenChanged();
  manager.ScreenChanged();
  EXPECT_FLOAT_EQ(c.read(element), start);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, IPhoneXCheckTest,
    ::testing::Values(CheckCase{IPhoneXCheck::Mode::Position, IPhoneXCheck::SafeArea::Top, PositionY},
                      CheckCase{IPhoneXCheck::Mode::PreferredHeight, IPhoneXCheck::SafeArea::Top, Preferred},
                      CheckCase{IPhoneXCheck::Mode::TopPadding, IPhoneXCheck::SafeArea::Top, TopEdge},
                      CheckCase{IPhoneXCheck::Mode::BottomPadding, IPhoneXCheck::SafeArea::Bottom, BottomEdge},
                      CheckCase{IPhoneXCheck::Mode::LayoutGroupTopPadding, IPhoneXCheck::SafeArea::Top, GroupTop},
                      CheckCase{IPhoneXCheck::Mode::LayoutGroupBottomPadding, IPhoneXCheck::SafeArea::Bottom,
                                GroupBottom},
                      CheckCase{IPhoneXCheck::Mode::Height, IPhoneXCheck::SafeArea::Bottom, SizeY},
                      CheckCase{IPhoneXCheck::Mode::MinHeight, IPhoneXCheck::SafeArea::Top, MinHeight},
                      CheckCase{IPhoneXCheck::Mode::Width, IPhoneXCheck::SafeArea::Top, SizeX}));

TEST_F(ScreenFittingTest, IPhoneXCheckWithoutASideLogsAndChangesNothing) {
  Pose(1080, 2340, 420);
  // The 44 pixel top inset would trigger a check set to Top, so the refusal below comes from the
  // missing side alone.
  screen().set_safeArea({0, 0, 1080, 2296});
  TechArt::ScreenManager& manager = MakeManager();
  engine::RectTransform& element = Element();
  IPhoneXCheck& check = element.gameObject().AddComponent<IPhoneXCheck>(manager);
  check.safeArea = static_cast<IPhoneXCheck::SafeArea>(0);
  check.padding = 10;
  EXPECT_FALSE(check.NeedToApplyAdjustment());
  loop_.StepFrame(kFrame);
  EXPECT_FLOAT_EQ(element.anchoredPosition().y, 0);
}

TEST_F(ScreenFittingTest, IPhoneXCheckForceApplyAppliesEveryUnadjustedCheckOnce) {
  TechArt::ScreenManager& manager = MakeManager();
  engine::RectTransform& element = Element();
  IPhoneXCheck& check = element.gameObject().AddComponent<IPhoneXCheck>(manager);
  check.padding = 20;
  // No inset exists on the fixture's default screen, so the check is still unadjusted when
  // ForceApply runs.
  loop_.StepFrame(kFrame);
  IPhoneXCheck::ForceApply();
  IPhoneXCheck::ForceApply();
  // The second call skips a check that is already adjusted, so the offset is 20 and not 40. The
  // mode is left at its default, which moves the position.
  EXPECT_FLOAT_EQ(element.anchoredPosition().y, 20);
}

// The expected change is signed: top and right edges move inward by going down, while bottom and
// left edges and the height go up.
struct PaddingCase {
  UIPaddingInPixels::Mode mode;
  bool adaptive;
  float (*read)(engine::RectTransform&);
  float expected;  // canvas units
};
class UIPaddingInPixelsTest : public ScreenFittingTest, public ::testing::WithParamInterface<PaddingCase> {};

float LeftEdge(engine::RectTransform& rect) { return rect.offsetMin().x; }
float RightEdge(engine::RectTransform& rect) { return rect.offsetMax().x; }

// 1080 x 1920 px at 420 dpi: 2.625 px per dp. With adaptive banners 50 dp
// grows to 50 x (1080 / 2.625 / 320) = 64.29 dp, i.e. 168.75 px; the canvas
// (scale 1) has as many units as pixels.
TEST_P(UIPaddingInPixelsTest, InsetsByDensityIndependentPixels) {
  const PaddingCase& c = GetParam();
  TechArt::ScreenManager& manager = MakeManager();
  engine::RectTransform& element = Element();
  UIPaddingInPixels& padding = element.gameObject().AddComponent<UIPaddingInPixels>(manager);
  // Distances are in dp. The fixture's proxy has no ad manager here, so the small banner's 50
  // applies; without the adaptive adjustment that is 50 x 2.625 = 131.25 pixels.
  padding.smallBannerPadding = 50;
  padding.bigBannerPadding = 90;
  padding.adjustForAdaptiveBanners = c.adaptive;
  padding.mode = c.mode;
  const float start = c.read(element);
  // GetPadding answers in dp, before the conversion to pixels and canvas units.
  if (c.adaptive) EXPECT_NEAR(padding.GetPadding(), 64.29f, 0.01f);
  loop_.StepFrame(kFrame);
  EXPECT_NEAR(c.read(element) - start, c.expected, 1e-3);
  manager.ScreenChanged();
  manager.ScreenChanged();
  EXPECT_NEAR(c.read(element) - start, c.expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UIPaddingInPixelsTest,
    ::testing::Values(PaddingCase{UIPaddingInPixels::Mode::TopPadding, true, TopEdge, -168.75f},
                      PaddingCase{UIPaddingInPixels::Mode::BottomPadding, true, BottomEdge, 168.75f},
                      PaddingCase{UIPaddingInPixels::Mode::Height, false, SizeY, 131.25f},
                      PaddingCase{UIPaddingInPixels::Mode::LeftPadding, false, LeftEdge, 131.25f},
                      PaddingCase{UIPaddingInPixels::Mode::RightPadding, false, RightEdge, -131.25f}));

TEST_F(ScreenFittingTest, TheBigBannerTakesItsOwnDistance) {
  TechArt::testing::BannerOnlyAdManager ads;
  proxy_->adManager = &ads;
  TechArt::ScreenManager& manager = MakeManager();
  UIPaddingInPixels& padding = Element().gameObject().AddComponent<UIPaddingInPixels>(manager);
  padding.smallBannerPadding = 50;
  padding.bigBannerPadding = 90;
  padding.adjustForAdaptiveBanners = true;
  EXPECT_NEAR(padding.GetPadding(), 64.29f, 0.01f);
  // The banner kind is read on each GetPadding call, so no notification is needed. The big
  // banner's 90 comes back unscaled even with the adaptive adjustment on.
  ads.banner = ads::BannerType::BigBanner;
  EXPECT_EQ(padding.GetPadding(), 90);
}

TEST_F(ScreenFittingTest, FlipCanvasScalerPicksTheResolutionForTheScreen) {
  // The diagonal is about 2913 pixels, or 11.0 inches at 264 dpi. That is over the threshold of 7,
  // so the tablet resolutions apply, and the taller side selects portrait.
  Pose(1668, 2388, 264);
  TechArt::ScreenManager& manager = MakeManager();
  manager.minWidescreenDiagonalInInches = 7;
  engine::RectTransform& element = Element();
  auto& scaler = element.gameObject().AddComponent<engine::CanvasScaler>();
  FlipCanvasScaler& flip = element.gameObject().AddComponent<FlipCanvasScaler>(manager);
  flip.phoneReferenceResolution = {1080, 1920};
  flip.tabletPortraitReferenceResolution = {1536, 2048};
  flip.tabletLandscapeReferenceResolution = {2048, 1536};
  loop_.StepFrame(kFrame);
  EXPECT_EQ(scaler.referenceResolution(), (engine::Vector2{1536, 2048}));
  Pose(2388, 1668, 264);
  manager.ScreenChanged();
  EXPECT_EQ(scaler.referenceResolution(), (engine::Vector2{2048, 1536}));
  // Raising the threshold to 12 puts the same 11.0 inch screen in the phone class, which has one
  // resolution for both orientations.
  manager.minWidescreenDiagonalInInches = 12;
  manager.ScreenChanged();
  EXPECT_EQ(scaler.referenceResolution(), (engine::Vector2{1080, 1920}));
}

}  // namespace
}  // namespace CalMorren::UI
