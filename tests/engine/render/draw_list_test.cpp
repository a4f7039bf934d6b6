/*
 * Covers how draw commands are keyed, filled and put in drawing order. Begin opens a command and
 * returns a writer; vertices and triangles go through it, numbered from that command's own start,
 * while the list stores them in shared vertex and index arrays. Sorted then gives the commands by
 * key, with equal keys in order of submission. Keys compare by pass, then by the outer level, then
 * by the inner one.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// The braces of a level read layer, order in layer, depth. Without an inner level both keys get
// the same empty one, so the outer level decides.
SortKey Key(int pass, SortingLevel outer, SortingLevel inner = {}) { return {pass, outer, inner}; }

struct OrderCase {
  std::string name;
  SortKey first;  // expected to draw first
  SortKey second;
};

class SortKeyOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SortKeyOrder, DrawsFirstKeyBeforeSecond) {
  const auto& c = GetParam();
  EXPECT_TRUE(c.first < c.second);
  // The reverse check catches a comparison that holds in both directions, which the first check
  // alone would let through.
  EXPECT_FALSE(c.second < c.first);
}

// Pass, layer and order sort upwards but depth sorts downwards, so 10 draws before 1. A group
// stays together: outer order 0 comes before outer order 1 even when its member has layer 4
// against 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, SortKeyOrder,
    testing::Values(OrderCase{"EarlierPass", Key(0, {4, 9, 0}), Key(1, {0, 0, 0})},
                    OrderCase{"LowerLayerBeatsHigherOrder", Key(0, {1, 100, 0}), Key(0, {2, -100, 0})},
                    OrderCase{"LowerOrderInLayer", Key(0, {2, -1, 0}), Key(0, {2, 0, 0})},
                    OrderCase{"FartherDepthFirst", Key(0, {2, 0, 10}), Key(0, {2, 0, 1})},
                    OrderCase{"GroupOrderBeforeMemberLayer", Key(0, {1, 0, 0}, {4, 0, 0}),
                              Key(0, {1, 1, 0}, {0, 0, 0})},
                    OrderCase{"MembersByOwnLevel", Key(0, {1, 0, 0}, {0, 1, 0}), Key(0, {1, 0, 0}, {0, 2, 0})}),
    [](const auto& info) { return info.param.name; });

TEST(SortKeyOrder, EqualKeysAreNotOrdered) {
  const SortKey a = Key(0, {1, 2, 3});
  // Standard sorting needs a strict order; a comparison that held for equal keys would make
  // std::sort undefined.
  EXPECT_FALSE(a < a);
}

TEST(DrawList, WriterRebasesIndicesOntoItsCommand) {
  DrawList list;
  auto first = list.Begin({}, nullptr);
  for (int i = 0; i < 3; ++i) first.AddVertex({});
  first.AddTriangle(0, 1, 2);
  auto second = list.Begin({}, nullptr);
  for (int i = 0; i < 4; ++i) second.AddVertex({});
  second.AddQuad(0, 1, 2, 3);

  ASSERT_EQ(list.commands().size(), 2u);
  const DrawCommand& quad = list.commands()[1];
  EXPECT_EQ(quad.first_vertex, 3u);
  EXPECT_EQ(quad.vertex_count, 4u);
  EXPECT_EQ(quad.index_count, 6u);
  // The second command starts at vertex 3, so its quad 0, 1, 2, 3 becomes vertices 3 to 6, stored
  // as the triangles 3, 4, 5 and 3, 5, 6.
  const std::vector<std::uint32_t> expected{0, 1, 2, 3, 4, 5, 3, 5, 6};
  EXPECT_EQ(list.indices(), expected);
}

TEST(DrawList, AMeshIsNumberedFromItsOwnFirstVertex) {
  DrawList list;
  list.Begin({}, nullptr).AddVertex({});
  auto writer = list.Begin({}, nullptr);
  writer.AddVertex({});
  std::vector<DrawVertex> quad(4);
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i].position = {static_cast<float>(i + 1), 0};
  // The last number, short of a triangle, is left out.
  writer.AddMesh(quad, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 1});
  const DrawCommand& command = list.commands()[1];
  EXPECT_EQ(command.vertex_count, 5u);
  EXPECT_EQ(command.index_count, 6u);
  const std::vector<std::uint32_t> expected{2, 3, 4, 2, 4, 5};
  EXPECT_EQ(list.indices(), expected);
  EXPECT_EQ(list.vertices()[5].position, (Vector2{4, 0}));
  // Four vertices allow the indices 0 to 3. Index 4 must throw, or the triangle would refer to a
  // vertex outside the mesh.
  EXPECT_THROW(writer.AddMesh(quad, std::vector<std::uint32_t>{0, 1, 4}), std::out_of_range);
}

TEST(DrawList, SortedOrdersByKeyThenSubmissionAndSkipsEmptyCommands) {
  DrawList list;
  auto add = [&](SortKey key, bool with_triangle) {
    auto writer = list.Begin(key, nullptr);
    if (!with_triangle) return;
    for (int i = 0; i < 3; ++i) writer.AddVertex({});
    writer.AddTriangle(0, 1, 2);
  };
  add(Key(0, {3, 0, 0}), true);   // 0
  add(Key(0, {1, 0, 0}), true);   // 1
  add(Key(0, {1, 0, 0}), false);  // 2: nothing to draw
  add(Key(0, {1, 0, 0}), true);   // 3
  add(Key(0, {0, 5, 0}), true);   // 4

  std::vector<std::uint32_t> order;
  for (const DrawCommand* c : list.Sorted()) order.push_back(c->sequence);
  // Command 4 leads because layer 0 beats its high order of 5. Commands 1 and 3 share a key and
  // keep their order, and command 0 has the highest layer. The skipped command still used up
  // number 2.
  EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 1, 3, 0}));

  list.Clear();
  EXPECT_TRUE(list.Sorted().empty());
  EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace engine
