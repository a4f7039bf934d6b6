/*
 * Checks the bottle model: pouring, revealing hidden layers, peeking, selection, completion and
 * the events raised along the way. Bottles are written as text, bottom layer first, with h marking
 * a hidden layer, so "3 5h 5h" has two hidden 5s on top of a visible 3. A pour pops the top run
 * from the source, reveals what lies under it, pushes the same array to the destination, reports
 * the move and, last of all, completion; the tests pin that order.
 */
#include "puzzle/model/bottle_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "puzzle/model/bottle_notation.h"
#include "puzzle/model/move_color_bottles_rules.h"

namespace puzzle {
namespace {

using testing::Describe;
using testing::MakeBottle;

// Records every event of a pair of bottles as one readable line each.
class EventRecorder {
 public:
  // The listeners capture this recorder by address, so it has to stay alive and in place while the
  // bottles raise events. The index is read once, here, and copied into each listener.
  void Watch(BottleModel& bottle) {
    const auto name = std::to_string(bottle.BottleIndex());
    bottle.OnColorPopped.Listen([this, name](BottleModel&, ColorArray layers, bool) {
      lines.push_back("popped " + name + " [" + Describe(*layers) + "]");
    });
    bottle.OnHiddenColorRevealed.Listen([this, name](BottleModel&, const std::vector<BottleColorModel>& layers) {
      lines.push_back("revealed " + name + " [" + Describe(layers) + "]");
    });
    bottle.OnColorPushed.Listen([this, name](BottleModel&, ColorArray layers, bool) {
      lines.push_back("pushed " + name + " [" + Describe(*layers) + "]");
    });
    // The trailing name tells which bottle raised the event. A pour reports the move on the source
    // alone, so the cases expect "on 0" and never "on 1".
    bottle.OnColorMoved.Listen([this, name](BottleModel& from, BottleModel& to, ColorArray layers) {
      lines.push_back("moved " + std::to_string(from.BottleIndex()) + "->" + std::to_string(to.BottleIndex()) + " [" +
                      Describe(*layers) + "] on " + name);
    });
    bottle.OnFullColorCompleted.Listen([this, name](BottleModel&) { lines.push_back("completed " + name); });
  }
  std::vector<std::string> lines;
};

// One pour and its full outcome. result may be true with moved at 0: a hidden top layer lets the
// pour succeed by revealing it, without a layer changing bottles. A refused pour lists no events
// and leaves both texts as they were.
struct PourCase {
  std::string name;
  std::string source;
  std::string destination;
  int destination_capacity;
  bool source_pop_blocked = false;
  bool destination_push_blocked = false;
  bool result;
  int moved;
  std::string source_after;
  std::string destination_after;
  bool completed;
  std::vector<std::string> events;
};

class PourTest : public ::testing::TestWithParam<PourCase> {
 protected:
  engine::LogCapture log_;
};

TEST_P(PourTest, MovesLayersAndRaisesEventsInOrder) {
  const PourCase& c = GetParam();
  auto source = MakeBottle(0, 4, c.source);
  auto destination = MakeBottle(1, c.destination_capacity, c.destination);
  if (c.source_pop_blocked) source->BlockerForPop().BlockBy("TEST");
  if (c.destination_push_blocked) destination->BlockerForPush().BlockBy("TEST");
  EventRecorder recorder;
  recorder.Watch(*source);
  recorder.Watch(*destination);

  // Both outputs start at -1, so a refusal has to write 0 to them to pass.
  std::int32_t moved = -1;
  std::int32_t color = -1;
  EXPECT_EQ(source->TryMoveColorsTo(*destination, moved, color), c.result);
  EXPECT_EQ(moved, c.moved);
  if (!c.result) EXPECT_EQ(color, 0);
  EXPECT_EQ(Describe(*source), c.source_after);
  EXPECT_EQ(Describe(*destination), c.destination_after);
  EXPECT_EQ(destination->IsCompleted(), c.completed);
  EXPECT_FALSE(source->IsCompleted());
  EXPECT_EQ(recorder.lines, c.events);
  // Layers get new positions on arrival, so Index must match the place in the destination for old
  // and new ones alike.
  for (std::size_t i = 0; i < destination->Colors().size(); ++i)
    EXPECT_EQ(destination->Colors()[i].Index, static_cast<int>(i));
}

// "3 2" in a bottle of 4 has room for 2, so two of the three 2s in "1 2 2 2" move and one stays.
// Hidden layers match by colour but do not move: "3 5h 5h" onto "5" moves nothing and reveals both
// 5s. The reveal runs down through one colour, so "2h 5h 5h 3" keeps its 2 hidden; its list also
// holds layers of that colour that were already visible, as with "5 5h 1". A full destination with
// a hidden layer or a second colour does not complete.
INSTANTIATE_TEST_SUITE_P(
    Pours, PourTest,
    ::testing::Values(
        PourCase{"RunLargerThanFreeSpaceMovesWhatFits",
                 "1 2 2 2",
                 "3 2",
                 4,
                 false,
                 false,
                 true,
                 2,
                 "1 2",
                 "3 2 2 2",
                 false,
                 {"popped 0 [2 2]", "pushed 1 [2 2]", "moved 0->1 [2 2] on 0"}},
        PourCase{"IntoEmptyBottle",
                 "1 1",
                 "",
                 4,
                 false,
                 false,
                 true,
                 2,
                 "",
                 "1 1",
                 false,
                 {"popped 0 [1 1]", "pushed 1 [1 1]", "moved 0->1 [1 1] on 0"}},
        PourCase{"FillsOneColourAndCompletes",
                 "1 2 2",
                 "2 2",
                 4,
                 false,
                 false,
                 true,
                 2,
                 "1",
                 "2 2 2 2",
                 true,
                 {"popped 0 [2 2]", "pushed 1 [2 2]", "moved 0->1 [2 2] on 0", "completed 1"}},
        PourCase{"FullButHiddenLayerDoesNotComplete",
                 "2",
                 "2h 2 2",
                 4,
                 false,
                 false,
                 true,
                 1,
                 "",
                 "2h 2 2 2",
                 false,
                 {"popped 0 [2]", "pushed 1 [2]", "moved 0->1 [2] on 0"}},
        PourCase{"FullOfTwoColoursDoesNotComplete",
                 "2",
                 "1 2 2",
                 4,
                 false,
                 false,
                 true,
                 1,
                 "",
                 "1 2 2 2",
                 false,
                 {"popped 0 [2]", "pushed 1 [2]", "moved 0->1 [2] on 0"}},
        PourCase{"HiddenTopMovesNothingButReveals",
                 "3 5h 5h",
                 "5",
                 4,
                 false,
                 false,
                 true,
                 0,
                 "3 5 5",
                 "5",
                 false,
                 {"popped 0 []", "revealed 0 [5 5]", "pushed 1 []", "moved 0->1 [] on 0"}},
        PourCase{"HiddenTopIntoEmptyReveals",
                 "5h",
                 "",
                 4,
                 false,
                 false,
                 true,
                 0,
                 "5",
                 "",
                 false,
                 {"popped 0 []", "revealed 0 [5]", "pushed 1 []", "moved 0->1 [] on 0"}},
        PourCase{"PopRevealsOnlySameColourBelow",
                 "2h 5h 5h 3",
                 "",
                 4,
                 false,
                 false,
                 true,
                 1,
                 "2h 5 5",
                 "3",
                 false,
                 {"popped 0 [3]", "revealed 0 [5 5]", "pushed 1 [3]", "moved 0->1 [3] on 0"}},
        PourCase{"RevealClearsVisibleSameColourToo",
                 "5 5h 1",
                 "1",
                 4,
                 false,
                 false,
                 true,
                 1,
                 "5 5",
                 "1 1",
                 false,
                 {"popped 0 [1]", "revealed 0 [5 5]", "pushed 1 [1]", "moved 0->1 [1] on 0"}},
        PourCase{"DifferentTopColourRefused", "1", "2", 4, false, false, false, 0, "1", "2", false, {}},
        PourCase{"HiddenTopOfOtherColourRefused", "5h", "2", 4, false, false, false, 0, "5h", "2", false, {}},
        PourCase{"FullDestinationRefused", "1", "1 1", 2, false, false, false, 0, "1", "1 1", false, {}},
        PourCase{"EmptySourceRefused", "", "1", 4, false, false, false, 0, "", "1", false, {}},
        PourCase{"PopBlockedSourceRefused", "1", "1", 4, true, false, false, 0, "1", "1", false, {}},
        PourCase{"PushBlockedDestinationRefused", "1", "1", 4, false, true, false, 0, "1", "1", false, {}}),
    [](const auto& info) { return info.param.name; });

TEST(BottleModelPour, WritesPeekLineAndReportsColour) {
  engine::LogCapture log;
  auto source = MakeBottle(0, 4, "1 2 2");
  auto destination = MakeBottle(1, 4, "");
  std::int32_t moved = 0;
  std::int32_t color = 0;
  ASSERT_TRUE(source->TryMoveColorsTo(*destination, moved, color));
  EXPECT_EQ(color, 2);
  // The list is compared whole, so the pour may log this line and nothing else. The numbers are
  // the colour and the length of the visible top run, two 2s from "1 2 2".
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"Peak Id: [2] Count: [2]"});
}

TEST(BottleModelPour, SameArrayCarriesSourceThenDestinationIndices) {
  auto source = MakeBottle(0, 4, "1 2 2");
  auto destination = MakeBottle(1, 4, "2");
  std::vector<int> indices_when_popped;
  ColorArray popped;
  ColorArray moved_array;
  // The positions are copied inside the listener because the array is shared and the push later
  // writes destination positions into it.
  source->OnColorPopped.Listen([&](BottleModel&, ColorArray layers, bool animate) {
    EXPECT_FALSE(animate);
    popped = layers;
    for (const auto& layer : *layers) indices_when_popped.push_back(layer.Index);
    EXPECT_EQ(destination->Amount(), 1);  // the destination does not hold them yet
  });
  source->OnColorMoved.Listen([&](BottleModel&, BottleModel&, ColorArray layers) { moved_array = layers; });
  std::int32_t moved = 0;
  std::int32_t color = 0;
  ASSERT_TRUE(source->TryMoveColorsTo(*destination, moved, color));
  EXPECT_EQ(indices_when_popped, (std::vector<int>{1, 2}));
  // Compares the shared pointers, not the contents: both events must carry the same array.
  ASSERT_EQ(popped, moved_array);
  EXPECT_EQ((*moved_array)[0].Index, 1);
  EXPECT_EQ((*moved_array)[1].Index, 2);
}

TEST(BottleModelPour, RevealedListIsTopFirstWithPositions) {
  auto bottle = MakeBottle(0, 4, "2h 5h 5h 3");
  std::vector<int> revealed_indices;
  bottle->OnHiddenColorRevealed.Listen([&](BottleModel&, const std::vector<BottleColorModel>& layers) {
    for (const auto& layer : layers) revealed_indices.push_back(layer.Index);
  });
  // Popping the 3 leaves "2h 5h 5h". The reveal starts at position 2, goes on to 1 and stops at
  // the 2 in position 0, which stays hidden.
  bottle->Pop(1, true);
  EXPECT_EQ(revealed_indices, (std::vector<int>{2, 1}));
  EXPECT_TRUE(bottle->Colors()[0].IsHidden);
}

TEST(BottleModel, ConstructorBuildsLayersWithIdentity) {
  const std::vector<std::int32_t> colors{7, 8, 9};
  BottleModel bottle(3, 5, engine::Vector3{1, 2, 3}, 2, colors);
  ASSERT_EQ(bottle.Amount(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto& layer = bottle.Colors()[static_cast<std::size_t>(i)];
    // The second part of the Guid is the layer's position, which keeps the layers of one bottle
    // apart: the last one here gets {3, 2, 5, 0}.
    EXPECT_EQ(layer.Guid, (ColorGuid{3, static_cast<std::uint32_t>(i), 5, 0}));
    EXPECT_EQ(layer.ColorId, colors[static_cast<std::size_t>(i)]);
    EXPECT_EQ(layer.Index, i);
    EXPECT_FALSE(layer.IsHidden);
  }
  // Three layers in a capacity of 5 leave 2 free and fill 3 / 5 = 0.6.
  EXPECT_EQ(bottle.EmptyCapacity(), 2);
  EXPECT_FLOAT_EQ(bottle.FillAmount(), 0.6f);
  EXPECT_EQ(bottle.ToString(), "BottleModel\ncapacity: 5\nposition: (1, 2, 3)\nviewId: 2\ncolors: 3");
}

struct PeekCase {
  std::string layers;
  int color;
  int count;
};

TEST(BottleModel, PeekTable) {
  // The count covers the visible run at the top, while the colour is read even from a hidden
  // layer: "2h 2" gives 2 and 1, "3h" gives 3 and 0. An empty bottle gives -1 and 0.
  const std::vector<PeekCase> cases{{"", -1, 0},    {"1 2 2", 2, 2}, {"2 2 2", 2, 3},
                                    {"2h 2", 2, 1}, {"3h", 3, 0},    {"1 3 2", 2, 1}};
  for (const auto& c : cases) {
    auto bottle = MakeBottle(0, 4, c.layers);
    // Peek must overwrite this value even when it counts nothing.
    std::int32_t count = -5;
    EXPECT_EQ(bottle->Peek(count), c.color) << c.layers;
    EXPECT_EQ(count, c.count) << c.layers;
  }
}

struct ColourTestCase {
  std::string layers;
  int color;
  bool all_colors;
  bool single_color;
};

TEST(BottleModel, ColourTestsTable) {
  // An empty bottle passes IsAllColors, as no layer disagrees, but fails IsFullAndAllSingleColor.
  // The latter accepts "1 1" in a bottle of 4, so free space does not matter to it, while one
  // hidden layer fails both.
  const std::vector<ColourTestCase> cases{
      {"", 1, true, false},      {"1 1", 1, true, true},   {"1 1", 2, false, true},
      {"1h 1", 1, false, false}, {"1 2", 1, false, false}, {"1 1 1 1", 1, true, true},
  };
  for (const auto& c : cases) {
    auto bottle = MakeBottle(0, 4, c.layers);
    EXPECT_EQ(bottle->IsAllColors(c.color), c.all_colors) << c.layers;
    EXPECT_EQ(bottle->IsFullAndAllSingleColor(), c.single_color) << c.layers;
  }
}

TEST(BottleModelSelection, RefusedOnEmptyOrPopBlockedBottles) {
  auto empty = MakeBottle(0, 4, "");
  auto blocked = MakeBottle(1, 4, "1");
  blocked->BlockerForPop().BlockBy("NEED_FILL");
  for (BottleModel* bottle : {empty.get(), blocked.get()}) {
    int events = 0;
    bottle->OnSelected.Listen([&](BottleModel&) { ++events; });
    bottle->OnDeselected.Listen([&](BottleModel&) { ++events; });
    bottle->Select();
    EXPECT_FALSE(bottle->IsSelected());
    bottle->Deselect();
    EXPECT_EQ(events, 0);
  }
}

TEST(BottleModelSelection, SelectAndDeselectRaiseAndKeepFlagWhenBlocked) {
  auto bottle = MakeBottle(0, 4, "1");
  std::vector<std::string> events;
  bottle->OnSelected.Listen([&](BottleModel&) { events.push_back("selected"); });
  bottle->OnDeselected.Listen([&](BottleModel&) { events.push_back("deselected"); });
  bottle->Select();
  EXPECT_TRUE(bottle->IsSelected());
  bottle->Deselect();
  EXPECT_FALSE(bottle->IsSelected());
  bottle->Select();
  // Blocked after it was selected, the bottle refuses Deselect: the flag stays set and no fourth
  // event is recorded.
  bottle->BlockerForPop().BlockBy("X");
  bottle->Deselect();
  EXPECT_TRUE(bottle->IsSelected());
  EXPECT_EQ(events, (std::vector<std::string>{"selected", "deselected", "selected"}));
}

TEST(BottleModel, SetColorsReplacesLayersAndKeepsCompletion) {
  auto source = MakeBottle(0, 2, "1");
  auto destination = MakeBottle(1, 2, "1");
  std::int32_t moved = 0;
  std::int32_t color = 0;
  ASSERT_TRUE(source->TryMoveColorsTo(*destination, moved, color));
  ASSERT_TRUE(destination->IsCompleted());
  int refreshed = 0;
  destination->Refreshed.Listen([&](BottleModel&) { ++refreshed; });
  const std::vector<BottleColorModel> layers{{ColorGuid{9, 9, 9, 0}, 4, true, 0}};
  destination->SetColors(layers);
  EXPECT_EQ(destination->Colors(), layers);
  // Completion is not worked out again from the new layers: one hidden layer in a capacity of 2
  // would not qualify, yet the flag stays.
  EXPECT_TRUE(destination->IsCompleted());
  EXPECT_EQ(refreshed, 1);
}

TEST(BottleModel, PushWritesPositionsIntoTheArrayAndAnimateFlag) {
  auto bottle = MakeBottle(0, 4, "1");
  // Index starts at 7 and 8. The bottle already holds one layer, so Push puts these at 1 and 2 and
  // writes that into the caller's own array, leaving the Guid and the hidden flag as they were.
  auto layers = std::make_shared<std::vector<BottleColorModel>>(
      std::vector<BottleColorModel>{{ColorGuid{5, 0, 4, 0}, 3, false, 7}, {ColorGuid{5, 1, 4, 0}, 3, true, 8}});
  bool animate_seen = false;
  bottle->OnColorPushed.Listen([&](BottleModel&, ColorArray, bool animate) { animate_seen = animate; });
  bottle->Push(layers, true);
  EXPECT_TRUE(animate_seen);
  EXPECT_EQ((*layers)[0].Index, 1);
  EXPECT_EQ((*layers)[1].Index, 2);
  EXPECT_EQ(Describe(*bottle), "1 3 3h");
  EXPECT_EQ(bottle->Colors()[2].Guid, (ColorGuid{5, 1, 4, 0}));
}

struct RuleCase {
  std::string from;
  std::string to;
  int to_capacity;
  bool enough_space;
  bool equal_top;
};

TEST(PourRules, Table) {
  // The rules are judged apart: "1" onto "1 1" in a capacity of 2 has an equal top but no space,
  // and "1" onto "2" has space but no equal top. An empty source fails both, "1" onto an empty
  // bottle passes both, and hidden layers match by colour like visible ones.
  const std::vector<RuleCase> cases{
      {"", "", 4, false, false},    {"1", "", 4, true, true},   {"1", "2", 4, true, false},
      {"1", "1 1", 2, false, true}, {"2h", "2", 4, true, true}, {"1", "1h", 4, true, true},
  };
  for (const auto& c : cases) {
    auto from = MakeBottle(0, 4, c.from);
    auto to = MakeBottle(1, c.to_capacity, c.to);
    EXPECT_EQ(MoveColorBottlesEnoughSpaceRule::IsValid(*from, *to), c.enough_space) << c.from << " -> " << c.to;
    EXPECT_EQ(MoveColorBottlesEqualsTopColorRule::IsValid(*from, *to), c.equal_top) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace puzzle
