/*
 * Checks the numbers behind two UI effects without rendering anything. The sweep mask tests build
 * a canvas with one graphic whose material carries the mask switch and one whose material doesn't,
 * then step frames and read back material properties and mesh alpha. The curved text tests feed
 * hand-made text layouts to CircularTextMeshPro and compare positions with the arc's geometry.
 * Mask settings are plain fields, so a changed value reaches the material or mesh only once a
 * frame has been stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/shader.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/helpers/circular_text.h"
#include "ui/helpers/side_swipe_mask.h"

namespace ui::helpers {
namespace {

const int kEnabled = engine::Shader::PropertyToID("_RotatableMaskEnabled");
const int kStart = engine::Shader::PropertyToID("_MaskStart");
const int kSize = engine::Shader::PropertyToID("_MaskRectSize");

// A material the mask drives: it carries the switch.
std::shared_ptr<engine::Material> MaskMaterial() {
  auto material = std::make_shared<engine::Material>(SideSwipeMask::kShaderName);
  // Setting the value gives the material the property, which is how the mask recognises a material
  // it may write to. Starting at 0 makes a later 1 proof that the mask wrote it.
  material->SetFloat(kEnabled, 0);
  return material;
}

class SweepMaskTest : public ::testing::Test {
 protected:
  SweepMaskTest() {
    loop_.Service<engine::World>();
    engine::RectTransform& root = engine::MakeRect("Canvas");
    root.gameObject().AddComponent<engine::Canvas>();
    maskRect_ = &engine::MakeRect("Mask", &root);
    maskRect_->set_sizeDelta({200, 100});
    engine::RectTransform& child = engine::MakeRect("Panel", maskRect_);
    child.set_sizeDelta({200, 100});
    masked_ = &child.gameObject().AddComponent<engine::Image>();
    masked_->set_material(MaskMaterial());
    engine::RectTransform& other = engine::MakeRect("Plain", maskRect_);
    plain_ = &other.gameObject().AddComponent<engine::Image>();
    plain_->set_material(std::make_shared<engine::Material>("UI/Default"));
  }

  // Kept out of the constructor so that tests add the mask to a finished tree; it must pick up the
  // children already there.
  SideSwipeMask& AddMask() { return maskRect_->gameObject().AddComponent<SideSwipeMask>(); }

  engine::PlayerLoop loop_;
  engine::RectTransform* maskRect_ = nullptr;
  engine::Image* masked_ = nullptr;
  engine::Image* plain_ = nullptr;
};

TEST_F(SweepMaskTest, WritesTheMaskToMaterialsThatTakeIt) {
  auto& mask = AddMask();
  EXPECT_EQ(mask.MaskableGraphics().size(), 2u);
  struct Case {
    float progress;
    float start;
  };
  // The expected starts follow progress * (1 + softness) - softness with the default softness of
  // 0.2: 0.5 * 1.2 - 0.2 = 0.4. At 0 the soft edge ends at the left side, so nothing shows; at 1
  // it begins at the right side, so everything does.
  for (const Case c : {Case{0, -0.2f}, Case{1, 1}, Case{0.5f, 0.4f}}) {
    mask.progress = c.progress;
    loop_.StepFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(masked_->material()->GetFloat(kStart), c.start) << c.progress;
  }
  EXPECT_EQ(masked_->material()->GetFloat(kEnabled), 1);
  EXPECT_EQ(masked_->material()->GetVector(kSize), (engine::Vector4{200, 100, 0, 0}));
  EXPECT_GT(masked_->materialVersion(), 0);
  // Untouched: no mask property.
  EXPECT_FALSE(plain_->material()->HasProperty(kEnabled));
  EXPECT_EQ(plain_->materialVersion(), 0);

  // Disabling must switch the material off and release the graphics at once: no frame is stepped
  // before the checks.
  mask.set_enabled(false);
  EXPECT_EQ(masked_->material()->GetFloat(kEnabled), 0);
  EXPECT_TRUE(mask.MaskableGraphics().empty());
}

TEST_F(SweepMaskTest, NewChildrenAreGathered) {
  auto& mask = AddMask();
  engine::RectTransform& late = engine::MakeRect("Late");
  late.gameObject().AddComponent<engine::Image>();
  // The image joins only here, after the mask has gathered its children, and the count must be
  // right without a frame in between. Its material doesn't matter for being counted.
  late.SetParent(maskRect_);
  EXPECT_EQ(mask.MaskableGraphics().size(), 3u);
}

// Alpha of the masked mesh's vertices by the side of the rect they sit on.
TEST_F(SweepMaskTest, FadesTheMeshAcrossTheSoftEdge) {
  auto& mask = AddMask();
  mask.softness = 0.2f;
  mask.progress = 0.5f;           // start 0.4: visible left of 40 %, gone right of 60 %
  loop_.StepFrames(2, 1.0 / 60);  // the first frame places the canvas
  const engine::UIMesh mesh = masked_->BuildMesh();
  // An empty mesh would let the loop below pass without checking a single vertex.
  ASSERT_FALSE(mesh.indices().empty());
  for (const engine::UIVertex& v : mesh.vertices()) {
    // Maps x from the centred rect, -100 to 100, onto 0 to 1 across its width.
    const float s = v.position.x / 200 + 0.5f;
    // Alpha falls from 1 at 0.4 to 0 at 0.6; at x = 0, s is 0.5 and alpha is 0.5. Inverting gives
    // the complement.
    const float expected = 1 - engine::Clamp01((s - 0.4f) / 0.2f);
    EXPECT_NEAR(v.color.a, expected, 1e-4) << v.position.x;
  }
  mask.invert = true;
  loop_.StepFrame(1.0 / 60);
  const engine::UIMesh inverted = masked_->BuildMesh();
  for (const engine::UIVertex& v : inverted.vertices())
    EXPECT_NEAR(v.color.a, engine::Clamp01((v.position.x / 200 + 0.5f - 0.4f) / 0.2f), 1e-4);
}

// Describes one line holding one visible character: a quad 10 wide centred on x, reaching 3 below
// the baseline and 12 above it. Corners run bottom left, top left, top right, bottom right, and
// the index checks below depend on that order.
engine::TextInfo OneLine(float length, float baseline, float x) {
  engine::TextInfo info;
  info.lineInfo.push_back({length, baseline});
  engine::TextInfo::Character c;
  c.isVisible = true;
  c.baseLine = baseline;
  c.vertices = {engine::Vector3{x - 5, baseline - 3, 0}, engine::Vector3{x - 5, baseline + 12, 0},
                engine::Vector3{x + 5, baseline + 12, 0}, engine::Vector3{x + 5, baseline - 3, 0}};
  info.characterInfo.push_back(c);
  info.characterCount = 1;
  return info;
}

TEST(CircularTextTest, PlacesCharactersOnTheArc) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  auto& curve = engine::GameObject::Create("Text")->AddComponent<CircularTextMeshPro>();
  const float length = 300, baseline = -10;
  // An arc's length is radius times angle, so 300 over half a turn gives a radius of about 95.5.
  // The baseline of -10 lies inside it, at about 85.5.
  const float r0 = length / engine::kPi;  // 180 degrees
  const float r = baseline + r0;
  struct Case {
    float x;
    engine::Vector3 position;
    float rotation;
  };
  const Case cases[] = {
      {0, {0, baseline, 0}, 0},                     // stays, upright
      {2 * engine::kPi * r / 4, {r, -r0, 0}, -90},  // a quarter round: turned a quarter
  };
  for (const Case& c : cases) {
    const engine::TextInfo info = OneLine(length, baseline, c.x);
    // The angle is x divided by the baseline radius r, so a quarter of the circumference 2 * pi *
    // r turns the character 90 degrees clockwise. Its position is (r sin a, r cos a - r0), which
    // puts x = 0 back at the baseline.
    const auto placed = curve.ComputeTransformationMatrix({c.x, baseline, 0}, info, 0);
    EXPECT_NEAR(placed.position.x, c.position.x, 1e-3) << c.x;
    EXPECT_NEAR(placed.position.y, c.position.y, 1e-3) << c.x;
    EXPECT_NEAR(placed.rotation, c.rotation, 1e-3) << c.x;
  }

  // The quarter-round character's top now points right.
  engine::TextInfo info = OneLine(length, baseline, 2 * engine::kPi * r / 4);
  curve.UpdateTextCurve(info);
  const auto& v = info.characterInfo[0].vertices;
  // Relative to the middle of its baseline this corner was at (-5, 12); a clockwise quarter turn
  // makes that (12, 5), added to the character's new place (r, -r0).
  EXPECT_NEAR(v[1].x, r + 12, 1e-3);  // top left
  EXPECT_NEAR(v[1].y, -r0 + 5, 1e-3);

  // No arc: drawn straight.
  curve.arcAngle = 0;
  engine::TextInfo straight = OneLine(length, baseline, 40);
  // Copied first because UpdateTextCurve moves the vertices in place. A zero angle has no finite
  // radius, so it needs its own path that leaves the quad where it was.
  const auto before = straight.characterInfo[0].vertices;
  curve.UpdateTextCurve(straight);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(straight.characterInfo[0].vertices[k].x, before[k].x, 1e-4);
    EXPECT_NEAR(straight.characterInfo[0].vertices[k].y, before[k].y, 1e-4);
  }
}

}  // namespace
}  // namespace ui::helpers
