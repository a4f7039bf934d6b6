/*
 * Renders bottles through the software backend and compares single pixels with the colours of the
 * shipped plate configuration. A test fills bottles by layer, steps two frames so that the views
 * and the image are up to date, saves a picture and then samples world positions through the main
 * camera. Expected colours are blended with a little white for the glass, and tolerances absorb
 * shading and rounding.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "bottle_fixture.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "puzzle/view/colors_map_service.h"
#include "puzzle/view/colors_plate_config.h"

namespace puzzle {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

// Headless renders of bottles, checked by pixel samples and written to the
// test's temporary folder to be looked at.
class BottleCaptureTest : public testing_support::BottleFixture {
 protected:
  // The camera's half height of 3 shows 6 units on 480 pixels, hence 80 pixels a unit. Centred at
  // y = 1.8 it covers y from -1.2 to 4.8, which leaves room for a bottle standing at the origin.
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(270, 480);
    ASSERT_NE(backend_, nullptr);
    render_.set_screen_size(backend_->size());
    render_.set_backend(backend_.get());
    auto* camera = engine::GameObject::Create("Camera");
    camera->transform().set_position({0, 1.8f, -10});
    auto& cam = camera->AddComponent<engine::Camera>();
    cam.set_orthographicSize(3);  // 80 pixels a unit
    cam.set_backgroundColor(kBackground);
    const auto json = engine::Resources::Load<engine::JsonAsset>("Puzzle/ColorsPlateConfig");
    ASSERT_NE(json, nullptr);
    plate_ = ColorsPlateConfig::FromJson(json->value());
  }
  // A bottle with `layers` (colour ids, bottom first) of `capacity` slots.
  RegularBottleView& FilledBottle(Vector3 position, std::vector<int> layers, int capacity = 4) {
    auto& bottle = AddBottle(position);
    auto& water = *bottle.WaterView;
    auto& column = colors_.Create(water.SharedMaterial());
    std::vector<Color> colors;
    for (int id : layers) colors.push_back(plate_.GetColorConfig(id).Color);
    column.SetColors(colors);
    // The view finds its colours by the offset of its column in the colour map, so the column has
    // to be created and filled for this water's material first.
    water.SetColorsColumn(column.XOffset());
    water.SetColorsCount(capacity);
    // Each layer takes one slot, so three layers in a capacity of four fill the bottle to 0.75.
    water.SetFillAmount(static_cast<float>(layers.size()) / static_cast<float>(capacity));
    return bottle;
  }
  // Projects the point with the main camera and truncates to whole pixels, so samples should lie
  // well inside an area, not on its edge.
  Color32 PixelAt(Vector3 world) const {
    const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return backend_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void Save(const char* name) const {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    EXPECT_TRUE(backend_->SavePng(path));
  }
  // The plate colour as seen through the glass's faint white inner fill.
  static Color32 Behind(Color liquid) { return Color32::From(engine::Lerp(liquid, Color::White(), 0.08f)); }
  // Compares red, green and blue separately, each within the tolerance on the 0 to 255 scale.
  // Alpha is left out.
  static void ExpectNear(Color32 actual, Color32 expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
  }

  static constexpr Color kBackground{0.05f, 0.1f, 0.2f, 1};
  engine::RenderSystem& render_ = loop_.Service<engine::RenderSystem>();
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  ColorsMapService colors_;
  ColorsPlateConfig plate_;
};

TEST_F(BottleCaptureTest, ThreeLayersShowAsThreeBandsAndNothingAboveTheFill) {
  auto& bottle = FilledBottle({0, 0, 0}, {0, 1, 2});
  loop_.StepFrames(2, kFrame);
  Save("bottle_three_layers.png");
  for (int layer = 0; layer < 3; ++layer) {
    // Right of centre, away from the highlight streak on the left.
    Vector3 sample = bottle.WaterView->GetSegmentBounds(layer, 4).center;
    sample.x += 0.2f;
    ExpectNear(PixelAt(sample), Behind(plate_.GetColorConfig(layer).Color), 12, "band");
  }
  // Segment 3 is the top quarter, which three layers of four leave empty. What shows there is the
  // background behind the glass, so its red of 0.05 becomes about 0.126.
  Vector3 above = bottle.WaterView->GetSegmentBounds(3, 4).center;
  above.x += 0.2f;
  ExpectNear(PixelAt(above), Color32::From(engine::Lerp(kBackground, Color::White(), 0.08f)), 12, "above the fill");
}

TEST_F(BottleCaptureTest, ATiltedBottleKeepsLevelBandsInsideTheGlass) {
  auto& bottle = FilledBottle({0, 0, 0}, {4, 6, 8});
  bottle.transform().set_localEulerAngles({0, 0, 60});
  loop_.StepFrames(2, kFrame);
  Save("bottle_tilted.png");
  const auto& glass = bottle.transform();
  // Two points of the body at the same world height: one band, the one
  // that height falls in between the liquid's world bottom and top.
  const Vector3 a = glass.TransformPoint({-0.1f, 1.4f, 0});
  // Seen from a bottle turned by 60 degrees, this level step of 0.35 is about 0.18 across and 0.30
  // down. The asserts below make sure that the second point is still within the body.
  const Vector3 b = a + Vector3{0.35f, 0, 0};
  const Vector3 b_local = glass.InverseTransformPoint(b);
  ASSERT_LT(std::fabs(b_local.x), 0.35f);
  ASSERT_GT(b_local.y, 0.2f);
  const engine::Vector4 bounds = bottle.WaterView->boundsParameters();
  // Maps the height between the liquid's world bottom (x) and top (y) to one of four equal slots.
  // A height 60% of the way up gives 2.4 and so slot 2. Slot 3 would be the empty one, which the
  // next asserts rule out.
  const int layer = static_cast<int>((a.y - bounds.x) / (bounds.y - bounds.x) * 4);
  ASSERT_GE(layer, 0);
  ASSERT_LT(layer, 3);
  const int ids[] = {4, 6, 8};
  const Color32 pa = PixelAt(a), pb = PixelAt(b);
  ExpectNear(pa, pb, 6, "same world height, same band");
  ExpectNear(pa, Behind(plate_.GetColorConfig(ids[layer]).Color), 16, "the band of that height");
  // Beside the glass, below the liquid's level: background only.
  const Vector3 outside = glass.TransformPoint({0.75f, 0.6f, 0});
  const float surface = bottle.WaterView->GetSurfaceWorldPosition({}).y;
  // The point must be below the liquid's level. Otherwise the background there would prove nothing
  // about the glass bounding the liquid.
  ASSERT_LT(outside.y, surface);
  ExpectNear(PixelAt(outside), Color32::From(kBackground), 6, "no liquid outside the glass");
}

TEST_F(BottleCaptureTest, ASelectedBottleIsDrawnInFrontOfAResting) {
  auto& resting = FilledBottle({0, 0, 0}, {0, 0, 0, 0});
  // The selected bottle stands farther from the camera (z = 1) and the resting one gets the
  // sorting order 5, so depth and order both favour the resting bottle. The Selection layer has to
  // outweigh them.
  auto& selected = FilledBottle({0.3f, 0.2f, 1}, {6, 6, 6, 6});
  resting.SortingGroup->set_sortingOrder(5);
  selected.LayerHandler->SetLayer("Selection", true);
  loop_.StepFrames(2, kFrame);
  Save("bottle_selected_in_front.png");
  // This point is 0.25 right of the resting bottle's centre and 0.05 left of the selected one's,
  // so both full bottles cover it and the pixel shows which was drawn last.
  const Vector3 overlap{0.25f, 1.2f, 0};
  ExpectNear(PixelAt(overlap), Behind(plate_.GetColorConfig(6).Color), 14, "the selected bottle's liquid");
}

}  // namespace
}  // namespace puzzle
