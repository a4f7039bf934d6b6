/*
 * Checks the design system's elements through markup, layout and safe-area changes. The fixture
 * registers the elements with a document reader, and the tests put a tree, read from markup or
 * built by hand, on a panel as large as the screen. Boxes and margins are valid only after a
 * layout pass, so tests that change styles lay the panel out again before reading them. The
 * safe-area tests also change the loop's Screen service, which SafeAreaContainer turns into
 * margins on its content container.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/render_system.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/screen.h"
#include "ui/designsystem/design_system_elements.h"

namespace ui::designsystem {
namespace {

class DesignSystemTest : public ::testing::Test {
 protected:
  DesignSystemTest() {
    // Must run before any markup is read: an element name the reader doesn't know makes Read
    // throw, as the malformed markup test shows.
    RegisterDesignSystemElements(reader_);
    loop_.Service<engine::RenderSystem>().set_screen_size({1080, 1920});
  }
  engine::Screen& screen() { return loop_.Service<engine::Screen>(); }

  // The document on a panel the size of the screen, laid out.
  engine::VisualElement& Show(std::string_view markup) {
    auto& root = panel_.SetRoot(reader_.Read(markup));
    panel_.Layout();
    return root;
  }
  // Gives the box from the last layout pass, in panel coordinates and not relative to the parent.
  // The name must exist in the current tree, because the result of Q is dereferenced unchecked.
  engine::Rect Box(const char* name) { return panel_.root()->Q(name)->layout(); }

  // Members are destroyed in reverse order, so the panel and its elements go before the loop whose
  // services they use, and the log capture outlives them all.
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  engine::UIDocumentReader reader_;
  // Both sizes are equal, so one panel unit is one screen pixel and safe-area pixels can be
  // compared directly with margins.
  engine::Panel panel_{{1080, 1920}, {1080, 1920}};
};

TEST_F(DesignSystemTest, FlexLayoutSizesTheTree) {
  Show(R"(<?xml version="1.0"?>
    <VisualElement name="root">
      <!-- a header row and a body that takes the rest -->
      <VisualElement name="header" style-note="ignored">
      </VisualElement>
      <Section name="body">
        <Badge name="badge" text="NEW" color="#22C55E"/>
        <VisualElement name="row">
        </VisualElement>
      </Section>
    </VisualElement>)");
  auto* header = panel_.root()->Q("header");
  header->style.height = 200;
  auto* body = panel_.root()->Q("body");
  // The body takes what the header and its own bottom margin leave: 1920 - 200 - 8 = 1712.
  body->style.flexGrow = 1;
  auto* row = panel_.root()->Q("row");
  row->style.flexDirection = engine::FlexDirection::Row;
  row->style.height = 100;
  auto& left = row->Add<engine::VisualElement>();
  left.name = "left";
  left.style.width = 100;
  auto& right = row->Add<engine::VisualElement>();
  right.name = "right";
  right.style.flexGrow = 1;
  // The margin comes out of the space that can grow. Right starts at 6 + 100 + 20 = 126 and gets
  // 1068 - 100 - 20 = 948, where 1068 is 1080 less 6 of border and padding on both sides.
  right.style.margin.left = 20;
  // The styles were set after Show had laid the tree out, so the boxes are stale until this second
  // pass.
  panel_.Layout();

  struct Case {
    const char* name;
    engine::Rect box;
  };
  // Body: below the header, to the bottom less its 8 margin; inside it the
  // 1 border and 5 padding.
  const Case cases[] = {{"root", {0, 0, 1080, 1920}},          {"header", {0, 0, 1080, 200}},
                        {"body", {0, 200, 1080, 1712}},        {"row", {6, 200 + 6 + Box("badge").height, 1068, 100}},
                        {"left", {6, Box("row").y, 100, 100}}, {"right", {126, Box("row").y, 948, 100}}};
  for (const Case& c : cases) {
    const engine::Rect box = Box(c.name);
    EXPECT_FLOAT_EQ(box.x, c.box.x) << c.name;
    EXPECT_FLOAT_EQ(box.y, c.box.y) << c.name;
    EXPECT_FLOAT_EQ(box.width, c.box.width) << c.name;
    EXPECT_FLOAT_EQ(box.height, c.box.height) << c.name;
  }
  // The badge: its text and padding high, stretched across the section.
  EXPECT_GT(Box("badge").height, 4 + 12);
  EXPECT_FLOAT_EQ(Box("badge").width, 1068);
  EXPECT_EQ(log_.lines().size(), 1u);  // the unknown attribute
}

TEST_F(DesignSystemTest, ShrinkTakesOverflowByBasis) {
  auto root = std::make_unique<engine::VisualElement>();
  root->style.flexDirection = engine::FlexDirection::Row;
  for (float width : {800.0f, 400.0f}) {
    auto& child = root->Add<engine::VisualElement>();
    // No shrink factor is set, so the default must let both children give way. Their widths add up
    // to 1200 in a 1080 row; of the excess 120, the first gives up 120 * 800 / 1200 = 80 and the
    // second 40.
    child.style.width = width;
  }
  auto& shown = panel_.SetRoot(std::move(root));
  panel_.Layout();
  // 120 too wide, taken 2:1.
  EXPECT_FLOAT_EQ(shown.hierarchy()[0]->layout().width, 720);
  EXPECT_FLOAT_EQ(shown.hierarchy()[1]->layout().width, 360);
}

TEST_F(DesignSystemTest, ElementsFromMarkupTakeOnlyTheAttributesSet) {
  auto& root = Show(R"(<VisualElement>
      <Badge name="b"/>
      <Section name="s" border-color="#3B82F6"/>
      <SafeAreaContainer name="safe" exclude-top="true"/>
    </VisualElement>)");
  auto* badge = dynamic_cast<Badge*>(root.Q("b"));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->text(), "");
  EXPECT_EQ(badge->Color(), engine::Color::White());
  EXPECT_EQ(badge->style.fontStyle, engine::FontStyle::Bold);
  EXPECT_EQ(badge->style.fontSize, 12);
  // Edges are listed left, right, top, bottom: 6 at the sides, 2 above and below.
  EXPECT_EQ(badge->style.padding, (engine::StyleEdges{6, 6, 2, 2}));
  EXPECT_EQ(badge->style.backgroundColor, engine::Color::White());
  EXPECT_NE(badge->style.color, badge->style.backgroundColor);  // readable

  auto* section = dynamic_cast<Section*>(root.Q("s"));
  ASSERT_NE(section, nullptr);
  // Read after construction, applied on attach.
  EXPECT_EQ(section->style.borderColor.top, engine::Color::FromHex("#3B82F6"));
  // This border and the bottom margin below come from the element itself, not the markup, and the
  // boxes expected in the flex layout test depend on them.
  EXPECT_EQ(section->style.borderWidth, (engine::StyleEdges{1, 1, 1, 1}));
  EXPECT_EQ(section->style.margin.bottom, 8);

  auto* safe = dynamic_cast<SafeAreaContainer*>(root.Q("safe"));
  ASSERT_NE(safe, nullptr);
  EXPECT_TRUE(safe->excludeTop);
  EXPECT_FALSE(safe->excludeBottom);
  // Not named in the markup, so this is the element's default.
  EXPECT_TRUE(safe->collapseMargins);
}

TEST_F(DesignSystemTest, MalformedMarkupIsRefused) {
  // In turn: an unknown element, a missing end tag, an unquoted value, a mismatched end tag, two
  // roots and an unknown entity. An unknown attribute, by contrast, is logged and the document
  // still loads.
  for (const char* markup : {"<Nope/>", "<VisualElement>", "<VisualElement name=x/>", "<VisualElement></Label>",
                             "<VisualElement/><VisualElement/>", "<Label text=\"&bogus;\"/>"})
    EXPECT_THROW((void)reader_.Read(markup), std::invalid_argument) << markup;
  const auto label = reader_.Read(R"(<Label text="Tom &amp; Jerry"/>)");
  EXPECT_EQ(dynamic_cast<engine::TextElement&>(*label).text(), "Tom & Jerry");
}

// With the origin at the bottom left, the notched area's bottom inset is its y, 34, and its top
// inset is 1920 - 34 - 1842 = 44. Collapsing counts the container's own margin towards the inset:
// a margin of 20 leaves 24 for the content, and 50 already covers 44, so the result stops at 0
// instead of going negative. Without collapsing, the full 44 is added to the 20.
TEST_F(DesignSystemTest, SafeAreaInsetsCollapseWithTheContainersMargins) {
  struct Case {
    engine::Rect safeArea;  // pixels, origin bottom left
    float containerTop;
    bool collapse;
    bool excludeBottom;
    engine::StyleEdges content;
  };
  const Case cases[] = {
      {{0, 0, 1080, 1920}, 0, true, false, {0, 0, 0, 0}},  // no notch
      {{0, 34, 1080, 1920 - 34 - 44}, 20, true, false, {0, 0, 24, 34}},
      {{0, 34, 1080, 1920 - 34 - 44}, 50, true, false, {0, 0, 0, 34}},
      {{0, 34, 1080, 1920 - 34 - 44}, 20, false, false, {0, 0, 44, 34}},
      {{0, 34, 1080, 1920 - 34 - 44}, 0, true, true, {0, 0, 44, 0}},
  };
  for (const Case& c : cases) {
    screen().set_safeArea(c.safeArea);
    auto root = std::make_unique<engine::VisualElement>();
    auto& container = root->Add<SafeAreaContainer>();
    container.style.margin.top = c.containerTop;
    container.collapseMargins = c.collapse;
    container.excludeBottom = c.excludeBottom;
    panel_.SetRoot(std::move(root));
    panel_.Layout();
    // The insets go on the inner content container; the container's own margin stays as the caller
    // set it and serves as input to the calculation.
    const engine::StyleEdges& margin = container.contentContainer()->style.margin;
    EXPECT_EQ(margin, c.content) << c.containerTop << c.collapse << c.excludeBottom;
    // The content sits inside the safe area.
    EXPECT_FLOAT_EQ(container.contentContainer()->layout().y, c.containerTop + c.content.top);
  }
}

// A half turn moves the notch to the other side without changing the screen size. With the poll,
// the 80 moves from the left margin to the right; without it, the old margins stay in place.
TEST_F(DesignSystemTest, HalfTurnsReapplyTheInsetsOnlyWhenAsked) {
  for (const bool force : {false, true}) {
    screen().set_orientation(engine::ScreenOrientation::LandscapeLeft);
    screen().set_safeArea({80, 0, 1000, 1920});  // notch on the left
    auto root = std::make_unique<engine::VisualElement>();
    auto container = std::make_unique<SafeAreaContainer>(screen());
    // Set before the element joins the panel, since attaching is what starts the poll.
    container->forceOrientationCheck = force;
    SafeAreaContainer& safe = static_cast<SafeAreaContainer&>(root->Add(std::move(container)));
    panel_.SetRoot(std::move(root));
    panel_.Layout();
    EXPECT_EQ(safe.contentContainer()->style.margin.left, 80);
    EXPECT_EQ(safe.OrientationPollActive(), force);

    screen().set_orientation(engine::ScreenOrientation::LandscapeRight);
    screen().set_safeArea({0, 0, 1000, 1920});  // now on the right
    // Gives the poll time to fire; no layout pass is requested after the turn.
    panel_.Tick(250);
    EXPECT_EQ(safe.contentContainer()->style.margin.right, force ? 80 : 0) << force;
    EXPECT_EQ(safe.contentContainer()->style.margin.left, force ? 0 : 80) << force;
  }
}

TEST_F(DesignSystemTest, TheOrientationPollStopsWhenDetached) {
  auto root = std::make_unique<engine::VisualElement>();
  auto container = std::make_unique<SafeAreaContainer>(screen());
  container->forceOrientationCheck = true;
  auto& safe = static_cast<SafeAreaContainer&>(root->Add(std::move(container)));
  panel_.SetRoot(std::move(root));
  EXPECT_TRUE(safe.OrientationPollActive());
  // Keeping the returned element alive keeps the reference safe valid for the check that follows.
  const auto detached = safe.RemoveFromHierarchy();
  EXPECT_FALSE(safe.OrientationPollActive());
}

TEST(SafeAreaOffsetTest, TextForm) {
  EXPECT_EQ((SafeAreaContainer::Offset{1, 2.5f, 3, 0}).ToString(), "l: 1, r: 2.5, t:3, b: 0");
}

}  // namespace
}  // namespace ui::designsystem
