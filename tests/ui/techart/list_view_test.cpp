/*
 * Checks that a list view turns a vector of strings into cells under a content transform, and that
 * it can later rebuild or refresh them. Cells append to a log on each redraw, so the tests can
 * tell a new cell from a reused one by its history. SetItems comes first in each list test,
 * because RefreshItems works on the cells it made.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "ui/techart/list_view.h"

namespace CalMorren::UI {
namespace {

// Notes each redraw as "<index>:<model>" plus whether it was the first.
class TextCell final : public engine::ComponentBase<TextCell, ListViewCell<std::string>> {
 public:
  std::vector<std::string> redraws;

 protected:
  void ModelUpdated() override {
    redraws.push_back(std::to_string(Index()) + ":" + Model() + (InitialModelUpdate() ? "*" : ""));
  }
};

class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() {
    loop_.Service<engine::World>();
    content_ = &engine::GameObject::Create("Content")->transform();
    auto* templateObject = engine::GameObject::Create("CellTemplate");
    // The template sits outside the content, so it is neither counted by Children() nor removed by
    // SetItems.
    prefab_ = &templateObject->AddComponent<TextCell>();
  }

  int Children() const { return content_->childCount(); }
  void EndFrame() { loop_.StepFrame(1.0 / 60); }

  engine::PlayerLoop loop_;
  engine::Transform* content_ = nullptr;
  TextCell* prefab_ = nullptr;
};

TEST_F(ListViewTest, MakesOneCellPerItemInOrder) {
  SimpleListView<TextCell, std::string> list(content_, prefab_);
  const std::vector<std::string> items{"a", "b", "c"};
  list.SetItems(items);
  ASSERT_EQ(list.Cells().size(), 3u);
  EXPECT_EQ(Children(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(&list.Cells()[i]->transform(), content_->GetChild(i));
    EXPECT_EQ(list.Cells()[i]->redraws, std::vector<std::string>{std::to_string(i) + ":" + items[i] + "*"});
  }
}

TEST_F(ListViewTest, SetItemsReplacesEveryChildOfTheContent) {
  SimpleListView<TextCell, std::string> list(content_, prefab_);
  engine::GameObject::Create("Stranger", content_);
  const std::vector<std::string> first{"a", "b"};
  list.SetItems(first);
  // Children are counted after a stepped frame, because a removal that completes only with the
  // frame would still be counted before it.
  EndFrame();
  EXPECT_EQ(Children(), 2);  // the stranger went too

  const std::vector<std::string> second{"x"};
  list.SetItems(second);
  EndFrame();
  ASSERT_EQ(Children(), 1);
  // A single starred entry proves the cell is new; a reused one would still carry "0:a*" in front.
  EXPECT_EQ(list.Cells()[0]->redraws, std::vector<std::string>{"0:x*"});

  const std::vector<std::string> none;
  list.SetItems(none);
  EndFrame();
  EXPECT_EQ(Children(), 0);
  EXPECT_TRUE(list.Cells().empty());
}

TEST_F(ListViewTest, RefreshReusesCellsInPlace) {
  SimpleListView<TextCell, std::string> list(content_, prefab_);
  const std::vector<std::string> items{"a", "b"};
  list.SetItems(items);
  const auto cells = list.Cells();
  const std::vector<std::string> renamed{"c", "d"};
  list.RefreshItems(renamed);
  EXPECT_EQ(list.Cells(), cells);
  // The second entry has no star because only a cell's first model update counts as initial.
  EXPECT_EQ(cells[0]->redraws, (std::vector<std::string>{"0:a*", "0:c"}));
  EXPECT_EQ(cells[1]->redraws, (std::vector<std::string>{"1:b*", "1:d"}));

  // Fewer items: the rest keep their models.
  const std::vector<std::string> one{"e"};
  list.RefreshItems(one);
  EXPECT_EQ(cells[1]->Model(), "d");
  EXPECT_EQ(cells[0]->Model(), "e");

  const std::vector<std::string> longer{"1", "2", "3"};
  // Two cells cannot take three items, and refreshing adds none, so the caller must use SetItems
  // to grow the list.
  EXPECT_THROW(list.RefreshItems(longer), std::out_of_range);
}

TEST_F(ListViewTest, ReadingAModelOfAnotherTypeFails) {
  auto& cell = engine::GameObject::Create("Cell")->AddComponent<TextCell>();
  // The redraw reads the model as a string.
  EXPECT_THROW(static_cast<ListViewCellBase&>(cell).SetModel(0, std::any(42)), std::bad_any_cast);
}

}  // namespace
}  // namespace CalMorren::UI
