/*
 * Tests the stream drawn while one bottle pours into another. CutPoints turns a template line into
 * the points of one frame, SetPour turns progress into shader values, and DoStartPour and
 * DoEndPour carry progress from 0 to 0.5 and from there to 1. A pour draws with an instance line
 * made from the hidden template; that line moves under the destination when the end begins and is
 * gone once the pour is over, while its material is kept for the next pour.
 */
#include "puzzle/view/pour_line_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/shader.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"
#include "puzzle/view/pour_stream_shader.h"

namespace puzzle {
namespace {

using engine::Vector3;
using engine::Vector4;

// The expected points follow the sign of dx*ty - dy*tx, with (dx, dy) a segment's direction and
// (tx, ty) the target seen from its start. For side -1 a negative value cuts: the points up to
// that start stay and the target ends the line. Target (-4, -2) gives 6, 3 and 1 for the first
// three segments and -3 for the last, so four points stay. Zero does not cut.
TEST(PourLineCutTest, CutsAtTheFirstSegmentThatTurnsPastTheTarget) {
  // Authored for a pour to the left: up and out of the lip, turning
  // counter-clockwise through left to straight down.
  const std::vector<Vector3> left_template = {{0, 0, 0}, {-1, 1, 0}, {-2, 1, 0}, {-3, 0, 0}, {-3, -3, 0}};
  // A side of -1 uses the points as authored; +1 negates their x but not the target's. The
  // target's z is dropped, as the case with z 4 shows.
  struct Case {
    const char* name;
    std::vector<Vector3> points;
    Vector3 target;
    float side;
    std::vector<Vector3> expected;
  };
  const std::vector<Case> cases = {
      {"one point stays", {{1, 2, 0}}, {5, 5, 0}, -1, {{1, 2, 0}}},
      {"no points", {}, {5, 5, 0}, 1, {}},
      {"first segment already past the target", left_template, {0, 3, 4}, -1, {{0, 0, 0}, {0, 3, 0}}},
      {"target on the first segment's line does not cut there",
       left_template,
       {-2, 2, 0},
       -1,
       {{0, 0, 0}, {-1, 1, 0}, {-2, 2, 0}}},
      {"cut further down the line",
       left_template,
       {-4, -2, 0},
       -1,
       {{0, 0, 0}, {-1, 1, 0}, {-2, 1, 0}, {-3, 0, 0}, {-4, -2, 0}}},
      {"side +1 mirrors x", left_template, {0, 3, 0}, 1, {{0, 0, 0}, {0, 3, 0}}},
      {"side +1 mirrors every point when nothing is cut",
       left_template,
       {1, -10, 0},
       1,
       {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}, {3, -3, 0}}},
      {"a target the line never turns past keeps every point", left_template, {-1, -10, 0}, -1, left_template},
  };
  // One buffer for every case, as a pour's frames share one: each cut
  // replaces what the last one left.
  std::vector<engine::Vector3> out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PourLineView::CutPoints(c.points, c.target, c.side, out);
    EXPECT_EQ(out, c.expected);
  }
}

class PourLineViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before the template's material, which names this shader.
    RegisterPourStreamShader();
    root_ = engine::GameObject::Create("Bottle");
    view_ = &root_->AddComponent<PourLineView>();
    auto* line_object = engine::GameObject::Create("Line", &root_->transform());
    auto& line = line_object->AddComponent<engine::LineRenderer>();
    // Positions are relative to the line's own object, which lets the stream travel with the
    // transform it hangs under.
    line.set_useWorldSpace(false);
    line.SetPositions({{0, 0, 0}, {-1, 0, 0}, {-1, -5, 0}});
    line.set_sharedMaterial(std::make_shared<engine::Material>(std::string(kPourStreamShader)));
    view_->lineRenderer = &line;
    // In the order the slice test shows: the texture offset runs from 0 to 2, slice w from 0.1 to
    // 0.9, slice y from 0.2 to 0.6, and 0.05 and 0.07 are the constant x and z.
    view_->pourLineViewConfig = {0.0f, 2.0f, {0.1f, 0.9f}, {0.2f, 0.6f}, {0.05f, 0.07f}};
    destination_ = engine::GameObject::Create("Destination");
  }
  // Reads the instance material, so it needs Initialize or DoStartPour to have run first.
  Vector4 Slice() const { return view_->instanceMaterial()->GetVector(engine::Shader::PropertyToID("_Slice")); }
  float OffsetU() const { return view_->instanceMaterial()->GetFloat(engine::Shader::PropertyToID("_OffsetU")); }

  engine::PlayerLoop loop_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* destination_ = nullptr;
  PourLineView* view_ = nullptr;
};

// The first half of the pour moves w and the second half moves y, while the offset grows evenly as
// 2 * pour. At 0.25, w is halfway: 0.1 + 0.8 * 0.5 = 0.5. At 0.75, y is halfway: 0.2 + 0.4 * 0.5 =
// 0.4. A pour of 1.5 gives the same values as 1.
TEST_F(PourLineViewTest, SlicesFollowTheProgress) {
  view_->Initialize(engine::Color::White());
  struct Case {
    float pour;
    Vector4 slice;
    float offset;
  };
  const std::vector<Case> cases = {
      {0.0f, {0.05f, 0.2f, 0.07f, 0.1f}, 0.0f},
      {0.25f, {0.05f, 0.2f, 0.07f, 0.5f}, 0.5f},  // start cap mid-stretch, end cap at its x
      {0.5f, {0.05f, 0.2f, 0.07f, 0.9f}, 1.0f},
      {0.75f, {0.05f, 0.4f, 0.07f, 0.9f}, 1.5f},  // start cap at its y, end cap mid-stretch
      {1.0f, {0.05f, 0.6f, 0.07f, 0.9f}, 2.0f},
      {1.5f, {0.05f, 0.6f, 0.07f, 0.9f}, 2.0f},
  };
  for (const Case& c : cases) {
    view_->SetPour(c.pour);
    const Vector4 s = Slice();
    EXPECT_FLOAT_EQ(s.x, c.slice.x) << c.pour;
    EXPECT_FLOAT_EQ(s.y, c.slice.y) << c.pour;
    EXPECT_FLOAT_EQ(s.z, c.slice.z) << c.pour;
    EXPECT_FLOAT_EQ(s.w, c.slice.w) << c.pour;
    EXPECT_FLOAT_EQ(OffsetU(), c.offset) << c.pour;
  }
}

TEST_F(PourLineViewTest, AStreamRunsFromStartToEndAndLeavesWithTheDestination) {
  // Captured by reference and asked for again while the tween runs, so it must outlive the pour.
  Vector3 target{-1.5f, -2, 0};
  auto start = view_->DoStartPour(
      -1, [&] { return target; }, engine::Color{0, 0, 1, 1}, 0.6f);
  auto* line = view_->instanceLineRenderer();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(view_->isPouring());
  EXPECT_FALSE(view_->lineRenderer->gameObject().activeSelf()) << "the template hides";
  // Filled in before a frame has run. The second segment drops from (-1, 0) straight down, past
  // the target at x -1.5, so its far end is replaced by the target.
  EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {-1, 0, 0}, {-1.5f, -2, 0}}));
  EXPECT_EQ(view_->instanceMaterial()->GetColor(engine::Shader::PropertyToID("_Color")), (engine::Color{0, 0, 1, 1}));

  target = {-1.5f, -3, 0};  // the surface moves: the points follow each frame
  // 12 frames of 0.05 s make up the 0.6 s of the start, which ends at half the progress.
  loop_.StepFrames(12, 0.05);
  EXPECT_EQ(line->positions().back(), (Vector3{-1.5f, -3, 0}));
  EXPECT_FLOAT_EQ(view_->GetPour(), 0.5f);

  auto end = view_->DoEndPour(destination_->transform(), 0.5f);
  loop_.StepFrame(0.05);
  EXPECT_EQ(line->transform().parent(), &destination_->transform());
  EXPECT_TRUE(view_->isPouring());
  // The limit of 60 frames keeps a pour that never ends from hanging the test.
  ASSERT_TRUE(loop_.StepUntil([&] { return !view_->isPouring(); }, 60, 0.05));
  EXPECT_EQ(view_->instanceLineRenderer(), nullptr);
  EXPECT_FLOAT_EQ(view_->GetPour(), 1.0f);
}

TEST_F(PourLineViewTest, EndingWhileTheStartRunsStopsTheStartWhereItStands) {
  auto start = view_->DoStartPour(
      1,
      [] {
        return Vector3{1, -3, 0};
      },
      engine::Color::White(), 1.0f);
  loop_.StepFrames(3, 0.1);
  // 0.3 s into a start of 1 s, so progress lies strictly between 0 and 0.5.
  const float reached = view_->GetPour();
  EXPECT_GT(reached, 0.0f);
  EXPECT_LT(reached, 0.5f);
  auto end = view_->DoEndPour(destination_->transform(), 0.5f);
  // A frame of zero length: the start has to be stopped by the end taking over, not by time
  // running out.
  loop_.StepFrame(0.0);
  EXPECT_FALSE(start.IsActive());
  EXPECT_TRUE(end.IsActive());
  loop_.StepFrame(0.25);
  // The end goes on from the progress reached, although the start never got to 0.5.
  EXPECT_GT(view_->GetPour(), reached);
}

TEST_F(PourLineViewTest, TheNextPourMakesANewLineWithTheSameMaterial) {
  view_->DoStartPour(
      -1,
      [] {
        return Vector3{-1, -3, 0};
      },
      engine::Color::White(), 0.1f);
  // Holding the shared pointer keeps the first material alive, so the comparison below cannot
  // match a new one at a reused address.
  const auto material = view_->instanceMaterial();
  view_->DoEndPour(destination_->transform(), 0.1f);
  ASSERT_TRUE(loop_.StepUntil([&] { return !view_->isPouring(); }, 60, 0.05));
  loop_.StepFrame(0.05);
  view_->DoStartPour(
      -1,
      [] {
        return Vector3{-1, -3, 0};
      },
      engine::Color::White(), 0.1f);
  ASSERT_NE(view_->instanceLineRenderer(), nullptr);
  EXPECT_EQ(view_->instanceMaterial(), material);
  // The new line must use the kept material itself, or the values written by SetPour would not
  // reach what is drawn.
  EXPECT_EQ(view_->instanceLineRenderer()->sharedMaterial(), material);
}

}  // namespace
}  // namespace puzzle
