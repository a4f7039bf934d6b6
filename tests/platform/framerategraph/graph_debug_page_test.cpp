/*
 * Checks the debug page that displays the frame-rate graph's readings and switches its modules. A
 * test hands the page a graph, initialises it and finds rows by their text; frames stepped at a
 * known length then give predictable readings. Clicks go through row ids and must change the graph
 * and the row's text together.
 */
#include "platform/framerategraph/graph_debug_page.h"

#include <gtest/gtest.h>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace platform::framerategraph {
namespace {

class GraphDebugPageTest : public ::testing::Test {
 protected:
  GraphDebugPageTest() { loop_.Service<engine::World>(); }
  const debugsheet::DebugItem& Row(std::string_view text) {
    const debugsheet::DebugItem* item = page_->Find(text);
    EXPECT_NE(item, nullptr) << text;
    // A missing row is reported as a failure, and this empty item lets the test carry on without a
    // null dereference.
    static const debugsheet::DebugItem kNone;
    return item != nullptr ? *item : kNone;
  }

  engine::PlayerLoop loop_;
  GraphManager& graph_ = engine::GameObject::Create("Graph")->AddComponent<GraphManager>();
  std::unique_ptr<GraphDebugPage> page_ = std::make_unique<GraphDebugPage>();
};

TEST_F(GraphDebugPageTest, ShowsTheReadingsAndRefreshesThemWhileOpen) {
  // Assigned before Initialize, which builds the rows from whatever graph is set at that point.
  page_->graphManager = &graph_;
  loop_.StepFrames(3, 1.0 / 30);
  page_->Initialize().Forget();
  EXPECT_EQ(page_->Title(), kPackageName);
  EXPECT_EQ(Row("FPS").subText, "30.0 now / 30.0 average");
  EXPECT_EQ(Row("RAM (MB)").subText, page_->RamText());
  EXPECT_TRUE(page_->RamText().ends_with(" heap"));

  int changes = 0;
  const engine::Subscription changed = page_->Changed.Subscribe([&changes] { ++changes; });
  loop_.StepFrames(30, 1.0 / 60);  // half a second at 60 frames a second
  EXPECT_GE(changes, 1);
  EXPECT_EQ(Row("FPS").subText, page_->FpsText());
  // Earlier frames ran at 30 a second and still weigh on the average, so only the current reading
  // is compared with a number.
  EXPECT_TRUE(page_->FpsText().starts_with("60.0 now / ")) << page_->FpsText();

  // Closed: nothing refreshes it any more.
  page_.reset();
  // Frames keep running after the page is gone, so a refresh still tied to it would act on a
  // destroyed object.
  loop_.StepFrames(60, 1.0 / 60);
}

TEST_F(GraphDebugPageTest, AModuleRowStepsItsModuleThroughEveryState) {
  page_->graphManager = &graph_;
  page_->Initialize().Forget();
  const int fps = Row("FPS module").id;
  EXPECT_EQ(Row("FPS module").subText, "Full");
  // The cycle begins at Full, so five clicks visit the other four states and return to the start.
  const ModuleState expected[] = {ModuleState::Text, ModuleState::Basic, ModuleState::Background, ModuleState::Off,
                                  ModuleState::Full};
  for (const ModuleState state : expected) {
    page_->Click(fps);
    EXPECT_EQ(graph_.fpsModuleState, state);
    EXPECT_EQ(Row("FPS module").subText, StateName(state));
  }
  page_->Click(Row("Advanced module").id);
  EXPECT_EQ(graph_.advancedModuleState, ModuleState::Text);
  // The click on the advanced row moved that module one step and left its neighbours where they
  // were.
  EXPECT_EQ(graph_.ramModuleState, ModuleState::Full);
  EXPECT_EQ(graph_.audioModuleState, ModuleState::Full);
}

TEST_F(GraphDebugPageTest, WithoutAGraphThePageSaysSoAndAGraphGoneLeavesItsRowsInert) {
  page_->Initialize().Forget();
  ASSERT_EQ(page_->Items().size(), 1u);
  EXPECT_EQ(page_->Items().front().text, "No frame-rate graph in the scene");

  auto open = std::make_unique<GraphDebugPage>();
  open->graphManager = &graph_;
  open->Initialize().Forget();
  const int fps = open->Find("FPS module")->id;
  engine::Object::Destroy(&graph_.gameObject());
  // The frames after Destroy give the removal and a possible refresh time to happen before the
  // click.
  loop_.StepFrames(40, 1.0 / 60);
  open->Click(fps);
  // The click had no graph to act on, so the row keeps its last text instead of stepping to Text.
  EXPECT_EQ(open->Find("FPS module")->subText, "Full");
}

}  // namespace
}  // namespace platform::framerategraph
