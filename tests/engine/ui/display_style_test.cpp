/*
 * Lays out small element trees in a Panel and checks that a child with DisplayStyle::None takes no
 * space, either among its siblings or in its parent's measured height. Style changes are read back
 * through layout() after a Layout call.
 */
#include <gtest/gtest.h>

#include "engine/ui/visual_element.h"

namespace engine {
namespace {

// A column of three 100-high rows, the middle one taken out of layout.
TEST(DisplayStyle, AnElementDisplayedNoneTakesNoRoomAndItsSiblingsCloseUp) {
  Panel panel({400, 1000}, {400, 1000});
  auto root = std::make_unique<VisualElement>();
  for (const char* name : {"top", "hidden", "bottom"}) {
    auto& row = root->Add<VisualElement>();
    row.name = name;
    row.style.height = 100;
    row.style.margin.bottom = 10;
  }
  VisualElement& shown = panel.SetRoot(std::move(root));
  shown.Q("hidden")->style.display = DisplayStyle::None;
  panel.Layout();
  // One row and its margin, 100 + 10. With the middle row back, the same sum twice gives 220.
  EXPECT_FLOAT_EQ(shown.Q("bottom")->layout().y, 110);
  shown.Q("hidden")->style.display = DisplayStyle::Flex;
  panel.Layout();
  EXPECT_FLOAT_EQ(shown.Q("hidden")->layout().y, 110);
  EXPECT_FLOAT_EQ(shown.Q("bottom")->layout().y, 220);
}

TEST(DisplayStyle, AHiddenChildDoesNotCountInItsParentsMeasuredSize) {
  Panel panel({400, 1000}, {400, 1000});
  auto root = std::make_unique<VisualElement>();
  auto& column = root->Add<VisualElement>();
  for (const float height : {40.0f, 60.0f}) column.Add<VisualElement>().style.height = height;
  column.hierarchy()[1]->style.display = DisplayStyle::None;
  // Moving the unique_ptr hands over ownership but leaves the elements where they are, so column
  // stays valid.
  panel.SetRoot(std::move(root));
  panel.Layout();
  EXPECT_FLOAT_EQ(column.layout().height, 40);
}

}  // namespace
}  // namespace engine
