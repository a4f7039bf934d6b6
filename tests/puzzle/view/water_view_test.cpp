/*
 * Tests the view that draws a bottle's liquid on a quad. Its public fields and fill amount are
 * sent to the renderer's property block once a frame, so tests of the sent values step the loop
 * first, while renderer switching and segment bounds are checked without a frame. Tween tests
 * cover replacement of a running tween by one of the same kind and the end of tweens when the
 * object is destroyed.
 */
#include "puzzle/view/water_view.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_filter.h"
#include "engine/render/shader.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"

namespace puzzle {
namespace {

using engine::Vector3;
using engine::Vector4;

// A 2 × 4 quad around the origin: local half-size (1, 2).
std::shared_ptr<engine::Mesh> QuadMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->set_vertices({{-1, -2, 0}, {1, -2, 0}, {1, 2, 0}, {-1, 2, 0}});
  mesh->set_triangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

// The quad's scale and position put the world box at x 1 to 5 and y 9 to 11, which the numbers in
// the tests build on.
class WaterViewTest : public testing::Test {
 protected:
  void SetUp() override {
    object_ = engine::GameObject::Create("Water");
    object_->transform().set_position({3, 10, 0});
    object_->transform().set_localScale({2, 0.5f, 1});  // world half-size (2, 1)
    object_->AddComponent<engine::MeshFilter>().set_sharedMesh(QuadMesh());
    renderer_ = &object_->AddComponent<engine::MeshRenderer>();
    view_ = &object_->AddComponent<WaterView>();
    view_->meshRenderer = renderer_;
  }
  Vector4 BlockVector(const char* name) const {
    return renderer_->propertyBlock()->GetVector(engine::Shader::PropertyToID(name));
  }

  engine::PlayerLoop loop_;
  engine::GameObject* object_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
  WaterView* view_ = nullptr;
};

// Offsets are given in local units and scaled by 0.5 before they are added to the world box: the
// bottom becomes 9 + 0.1 = 9.1 and the top 11 - 0.2 = 10.8.
TEST_F(WaterViewTest, SendsTheFourVectorsWithOffsetsScaledToWorldUnits) {
  view_->topOffset = -0.4f;  // local units: world height / local height = 0.5
  view_->bottomOffset = 0.2f;
  view_->fillParameters = {0.5f, 0.25f, 0.1f, 0.2f};
  view_->colorsParameters = {3, 4, 0.3f, 1.5f};
  view_->skewAngle = 7;
  view_->extrudeAlongNormal = 0.05f;
  loop_.StepFrame(1.0 / 60);

  // World bounds: centre y 10, half-size (2, 1); local half-height 2.
  EXPECT_EQ(view_->boundsParameters(), (Vector4{9.0f + 0.2f * 0.5f, 11.0f - 0.4f * 0.5f, 0.5f, 0.0f}));
  // BlockVector dereferences the block, so the test must stop here if there is none.
  ASSERT_NE(renderer_->propertyBlock(), nullptr);
  EXPECT_EQ(BlockVector("_FillParameters"), (Vector4{0.5f, 0.25f, 0.1f, 0.2f}));
  EXPECT_EQ(BlockVector("_BoundsParameters"), view_->boundsParameters());
  EXPECT_EQ(BlockVector("_ColorParameters"), (Vector4{3, 4, 0.3f, 1.5f}));
  EXPECT_EQ(BlockVector("_VertexParameters"), (Vector4{7, 0.05f, 0, 0}));
}

TEST_F(WaterViewTest, AnEmptyBottleSwitchesItsRendererOff) {
  struct Case {
    float fill;
    bool enabled;
  };
  // The limit is exactly zero: 1e-30 still draws, and -0.0 compares equal to 0 and does not. The
  // switch happens inside SetFillAmount, with no frame between.
  for (const Case c : {Case{0.0f, false}, Case{0.25f, true}, Case{1e-30f, true}, Case{-0.0f, false}, Case{1, true}}) {
    view_->SetFillAmount(c.fill);
    EXPECT_EQ(renderer_->enabled(), c.enabled) << c.fill;
    EXPECT_EQ(view_->GetFillAmount(), c.fill);
  }
}

TEST_F(WaterViewTest, SurfacePositionIsAtTheFillHeightOfTheLastFrame) {
  view_->SetFillAmount(0.5f);
  loop_.StepFrame(1.0 / 60);
  object_->transform().set_position({3, 50, 0});  // not sent yet
  // Half of the box from 9 to 11 gives y 10. The argument supplies x and z, and its own y of -3 is
  // ignored. The move to y 50 shows up only after another frame.
  EXPECT_EQ(view_->GetSurfaceWorldPosition({7, -3, 2}), (Vector3{7, 10, 2}));
}

TEST_F(WaterViewTest, SegmentsSplitTheLiquidBoxIntoSlots) {
  view_->bottomOffset = 0.5f;  // world units here: the box runs 9.5 .. 11
  const engine::Bounds water = view_->GetWaterWorldBounds();
  EXPECT_FLOAT_EQ(water.min().y, 9.5f);
  EXPECT_FLOAT_EQ(water.max().y, 11.0f);
  struct Case {
    int index;
    float center_y;
  };
  // The box is 1.5 high, so four slots are 0.375 each and slot 3 is centred at 9.5 + 3.5 * 0.375 =
  // 10.8125. Negative indexes count as 0. Index 7 is held at 4, one slot above the box, which
  // gives 11.1875.
  for (const Case c : {Case{0, 9.6875f}, Case{3, 10.8125f}, Case{7, 11.1875f}, Case{-2, 9.6875f}}) {
    const engine::Bounds segment = view_->GetSegmentBounds(c.index, 4);
    EXPECT_FLOAT_EQ(segment.center.y, c.center_y) << c.index;
    EXPECT_FLOAT_EQ(segment.extents.y, 0.1875f);
    EXPECT_FLOAT_EQ(segment.center.x, 3.0f);
  }
}

TEST_F(WaterViewTest, ASecondFillTweenReplacesTheFirst) {
  view_->SetFillAmount(0.2f);
  auto first = view_->DoFillAmount(1.0f, 1.0f);
  auto second = view_->DoFillAmount(0.6f, 0.5f);
  auto wobble = view_->DoAnimateValue(1.0f, 0.5f);
  // The first tween stops as soon as the second is made, before a frame runs; two at once would
  // both write the fill amount.
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_TRUE(wobble.IsActive()) << "other kinds keep running";
  // About 0.67 s, enough for both tweens of 0.5 s to reach their ends.
  loop_.StepFrames(40, 1.0 / 60);
  EXPECT_FLOAT_EQ(view_->GetFillAmount(), 0.6f);
  EXPECT_FLOAT_EQ(view_->GetAnimateValue(), 1.0f);
}

TEST_F(WaterViewTest, TweensEndWithTheObject) {
  auto tween = view_->DoTopOffsetAmount(1.0f, 1.0f);
  engine::Object::Destroy(object_);
  // Two frames are far less than the tween's 1 s, so it is the destruction that ends it.
  loop_.StepFrames(2, 1.0 / 60);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace puzzle
