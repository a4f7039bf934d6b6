/*
 * Checks text from line breaking up to drawn labels. TextLayout is tested alone with a made-up
 * character width, and Font against the font files in the game's assets. The label tests use a
 * fixture with a 200 x 100 screen, a canvas and one label stretched over it. They change the
 * label's settings and then read sizes, bounds, character boxes, pixels or the drawing cache;
 * reading a measurement is enough to bring the label up to date, so most need no further frame
 * step.
 */
#include "engine/ui/text_label.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

struct WrapCase {
  const char* name;
  const char* text;
  float max_width;
  std::vector<std::string> lines;
};
class TextLayoutTest : public ::testing::TestWithParam<WrapCase> {};

// Arguments are the text, the maximum width, the line height and a function that measures a piece
// of text. That function counts bytes, so the cases keep to ASCII.
TEST_P(TextLayoutTest, BreaksLines) {
  // Every character is 10 wide.
  const auto layout = TextLayout::Build(GetParam().text, GetParam().max_width, 12,
                                        [](std::string_view s) { return 10.0f * static_cast<float>(s.size()); });
  std::vector<std::string> lines;
  for (const auto& line : layout.lines) lines.push_back(line.text);
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_FLOAT_EQ(layout.size().y, 12.0f * static_cast<float>(lines.size()));
}

// A maximum width of 0 turns wrapping off. At 75, "one two" takes 70 and fits, while adding
// "three" would take 130. A word wider than the limit, such as "enormous" with 80 against 40, gets
// its own line and is not split. An empty line between breaks counts towards the height, 3 x 12 =
// 36, but empty text has no lines at all.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutTest,
                         ::testing::Values(WrapCase{"NoWrap", "one two three", 0, {"one two three"}},
                                           WrapCase{"WrapsAtSpaces", "one two three", 75, {"one two", "three"}},
                                           WrapCase{"LongWordKeepsItsLine", "a enormous b", 40, {"a", "enormous", "b"}},
                                           WrapCase{"LineBreaks", "up\n\ndown", 0, {"up", "", "down"}},
                                           WrapCase{"Empty", "", 100, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs the real font files on disk: the path is checked first, then the face is opened and must
// give a word some width.
TEST(FontTest, BothFacesShipWithTheGame) {
  for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    const auto file = Font::FileFor(style);
    EXPECT_EQ(file.parent_path(), Application::AssetsPath() / "fonts");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const auto font = Font::Get(style, 20);
    ASSERT_NE(font, nullptr) << file;
    EXPECT_GT(font->Width("Glimo"), 0);
  }
}

TEST(FontTest, FacesAskedForLastStayOpenWhenNothingHoldsThem) {
  // A weak pointer does not keep the face alive, and the returned shared pointer is gone after
  // this statement. That it has not expired on the next line shows that Font itself holds on to
  // it.
  std::weak_ptr<Font> face = Font::Get(FontStyle::Bold, 23);
  ASSERT_FALSE(face.expired());
  EXPECT_EQ(Font::Get(FontStyle::Bold, 23), face.lock());
  // Sixteen other faces asked for push it out.
  for (int size = 40; size < 56; ++size) ASSERT_NE(Font::Get(FontStyle::Normal, size), nullptr);
  EXPECT_TRUE(face.expired());
}

// The result lists missing characters in order of first appearance. The first missing one occurs
// twice in the mixed text but is reported once, and the letters around it, which the face can
// draw, are left out.
TEST(FontTest, MissingCharactersAreTheOnesWithoutAGlyphEachOnce) {
  const auto font = Font::Get(FontStyle::Normal, 20);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->MissingCharacters("$4.99 \u20AC"), U"");
  // The shipped face draws no Chinese characters.
  EXPECT_EQ(font->MissingCharacters("a\u6F22b\u6F22\u5B57"), U"\u6F22\u5B57");
  EXPECT_EQ(font->MissingCharacters(""), U"");
}

// The fonts ship cut down: what the game's texts and player names use must
// stay in both faces.
TEST(FontTest, BothFacesDrawTheGamesSymbolsAndItsScripts) {
  const char* const texts[] = {
      "\u2715 \u25B8 \u2192 \u2194 \u2212 \u00D7 \u00B1 \u00B7 \u2013 \u2026",  // close, dropdown, arrows, signs
      "\u00E0\u00E1\u00E3\u00E4\u00E7\u00EA\u00ED\u00F5\u00F6\u00FA\u00FC \u0141\u00F3d\u017A \u1EA0",  // Latin
      "\u0391\u03B8\u03AE\u03BD\u03B1 \u041C\u043E\u0441\u043A\u0432\u0430 \u0404",  // Greek, Cyrillic
      "$ \u20AC \u00A3 \u00A5 \u20B9 \u20A9 \u20BA \u20BD",                          // prices
  };
  // Both styles are checked because they are separate files, and a character cut from one may
  // still be in the other. A failure prints the text concerned.
  for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    const auto font = Font::Get(style, 20);
    ASSERT_NE(font, nullptr);
    for (const char* text : texts) EXPECT_EQ(font->MissingCharacters(text), U"") << text;
  }
}

class TextLabelTest : public ::testing::Test {
 protected:
  TextLabelTest() {
    loop.Service<RenderSystem>().set_screen_size({200, 100});
    RectTransform& root = MakeRect("Canvas");
    root.gameObject().AddComponent<Canvas>();
    RectTransform& rect = MakeRect("Label", &root);
    // Stretched over its parent, so the tests can count on a label rectangle 200 wide and centred
    // on x = 0.
    rect.set_layout(AnchoredRect::Stretch());
    label = &rect.gameObject().AddComponent<TextLabel>();
    loop.StepFrame(1.0 / 60);
  }
  // Declared before the loop, so it is constructed first and destroyed last, and covers the loop's
  // whole life.
  LogCapture log;
  PlayerLoop loop;
  TextLabel* label = nullptr;
};

TEST_F(TextLabelTest, DrawsItsTextInItsColourWhereAligned) {
  auto backend = SoftwareRenderBackend::Create(200, 100);
  ASSERT_NE(backend, nullptr);
  loop.Service<RenderSystem>().set_backend(backend.get());
  label->set_text("HH");
  label->set_fontSize(40);
  label->set_color(Color{1, 0, 0, 1});
  label->set_alignment(TextAnchor::MiddleLeft);
  loop.StepFrame(1.0 / 60);
  // The render system was given a raw pointer to a local backend, so it must be detached before
  // the backend goes out of scope. The drawn pixels stay readable through the local.
  loop.Service<RenderSystem>().set_backend(nullptr);

  int red_left = 0, red_right = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const Color32 p = backend->ReadPixel(x, y);
      // Counts nearly pure red pixels, leaving out the blended edges of the letters, and sorts
      // them by screen half. Left-aligned text this short must stay in the left half.
      if (p.r > 200 && p.g < 40 && p.b < 40) ++(x < 100 ? red_left : red_right);
    }
  EXPECT_GT(red_left, 100);
  EXPECT_EQ(red_right, 0);
  const Bounds b = label->textBounds();
  EXPECT_NEAR(b.min().x, -100, 1e-3);  // flush with the rect's left edge
  EXPECT_NEAR(b.center.y, 0, 1e-3);
  EXPECT_GT(b.size().y, 40);
}

TEST_F(TextLabelTest, AutoSizeShrinksToFitAndGrowsWithRoom) {
  label->set_text("A label that needs shrinking");
  label->set_enableAutoSizing(true);
  label->set_enableWordWrapping(false);
  label->set_fontSizeMin(6);
  label->set_fontSizeMax(72);
  // Asking for the size fits the text without a frame step. A result strictly between 6 and 72
  // shows that the width decided it, not one of the limits.
  const float in_wide = label->renderedFontSize();
  EXPECT_LE(label->textBounds().size().x, 200.01f);
  EXPECT_LT(in_wide, 72);
  EXPECT_GT(in_wide, 6);

  // Moves the right edge in by 100, so the label is 100 wide. The next read must notice the
  // changed rectangle by itself.
  label->rectTransform()->set_offsetMax({-100, 0});  // half the width
  const float in_narrow = label->renderedFontSize();
  EXPECT_LT(in_narrow, in_wide);
  EXPECT_LE(label->textBounds().size().x, 100.01f);
}

// A label keeps what it built while nothing its size depends on changes;
// a change to any of them after a build sizes it again.
TEST_F(TextLabelTest, ASizeSettingChangedAfterABuildSizesTheLabelAgain) {
  struct Case {
    const char* name;
    void (*change)(TextLabel&);
    bool grows;
  };
  // A maximum of 10 cuts the fitted size, and a minimum of 60 raises it even if the text no longer
  // fits. With auto-sizing off the label returns to its set size of 72, and wrapping lets larger
  // text fit on several lines.
  const Case cases[] = {
      {"lower maximum", [](TextLabel& l) { l.set_fontSizeMax(10); }, false},
      {"higher minimum", [](TextLabel& l) { l.set_fontSizeMin(60); }, true},
      {"auto-sizing off", [](TextLabel& l) { l.set_enableAutoSizing(false); }, true},
      {"wrapping on", [](TextLabel& l) { l.set_enableWordWrapping(true); }, true},
  };
  for (const Case& c : cases) {
    // The label is shared by the cases, so the settings are put back each time; otherwise one
    // case's change would leak into the next.
    label->set_text("A label that needs shrinking");
    label->set_fontSize(72);
    label->set_enableAutoSizing(true);
    label->set_enableWordWrapping(false);
    label->set_fontSizeMin(6);
    label->set_fontSizeMax(72);
    // This read builds the label before the change. Without it there would be no earlier result to
    // go stale, and the test would prove nothing.
    const float before = label->renderedFontSize();
    c.change(*label);
    const float after = label->renderedFontSize();
    if (c.grows)
      EXPECT_GT(after, before) << c.name;
    else
      EXPECT_LT(after, before) << c.name;
  }
}

TEST_F(TextLabelTest, PreferredWidthIsTheUnwrappedTextWidth) {
  label->set_text("Wide");
  label->set_enableWordWrapping(false);
  const float preferred = label->LayoutWidth().preferred;
  EXPECT_GT(preferred, 0);
  EXPECT_NEAR(label->textBounds().size().x, preferred, 1e-3);
  label->set_text("WideWide");
  // Doubling the text need not double the width exactly, so 2 units of slack are allowed.
  EXPECT_NEAR(label->LayoutWidth().preferred, 2 * preferred, 2);
}

TEST_F(TextLabelTest, LabelsShowingTheSameTextShareItsDrawing) {
  const PaintedSpriteCache& drawings = loop.Service<RenderSystem>().painted_sprites();
  // Counts are compared with this starting value, so drawings already in the cache do not matter.
  const std::size_t before = drawings.size();
  RectTransform& other = MakeRect("Other", label->rectTransform());
  other.set_layout(AnchoredRect::Stretch());
  auto& twin = other.gameObject().AddComponent<TextLabel>();
  for (TextLabel* each : {label, &twin}) {
    each->set_text("Level 12");
    each->set_fontSize(30);
    each->ForceMeshUpdate();
  }
  // Two labels with the same text, size and style add one drawing between them.
  EXPECT_EQ(drawings.size(), before + 1);

  twin.set_fontStyle(FontStyle::Bold);
  twin.ForceMeshUpdate();
  twin.set_fontStyle(FontStyle::Normal);
  twin.set_text("Level 13");
  twin.ForceMeshUpdate();
  // The bold "Level 12" is the second drawing and the regular "Level 13" the third. Neither label
  // shows the bold one any more, yet it still counts, so a drawing is not dropped as soon as its
  // label changes.
  EXPECT_EQ(drawings.size(), before + 3);
}

TEST_F(TextLabelTest, CharacterBoxesFollowTheDrawnText) {
  label->set_text("Hi you");
  label->set_fontSize(30);
  label->set_alignment(TextAnchor::MiddleCenter);
  const TextInfo& info = label->textInfo();
  ASSERT_EQ(info.characterCount, 6);
  // The space has an entry of its own, so indices match the text, but it is marked as not visible.
  EXPECT_FALSE(info.characterInfo[2].isVisible);
  const Bounds text = label->textBounds();
  // Vertex 0 lies on a box's left edge and vertex 2 on its right. The loop below requires
  // neighbouring boxes to meet without a gap, the space included.
  EXPECT_NEAR(info.characterInfo.front().vertices[0].x, text.min().x, 1.0f);
  EXPECT_NEAR(info.characterInfo.back().vertices[2].x, text.max().x, 1.0f);
  for (std::size_t i = 1; i < info.characterInfo.size(); ++i)
    EXPECT_NEAR(info.characterInfo[i].vertices[0].x, info.characterInfo[i - 1].vertices[2].x, 1e-3) << i;
}

TEST_F(TextLabelTest, EmptyTextDrawsNothing) {
  label->set_text("");
  const DrawList& frame = loop.Service<RenderSystem>().BuildFrame();
  // The canvas and the empty label are the whole scene, so the frame must hold no geometry.
  EXPECT_TRUE(frame.indices().empty());
}

}  // namespace
}  // namespace engine
