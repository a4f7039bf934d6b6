#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/animation/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/helpers/circular_text.h"
#include "ui/helpers/side_swipe_mask.h"
#include "ui/techart/particle_system_canvas_renderer.h"

namespace ui::helpers {
namespace {

using engine::Color32;

// A test screen at half the reference size: a particle burst, a curved
// label and two sweep-masked panels, rendered headless.
class EffectsCaptureTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(kWidth, kHeight);
    ASSERT_NE(backend_, nullptr);
    loop_.Service<engine::World>();
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
    root_ = &engine::MakeRect("Canvas");
    root_->gameObject().AddComponent<engine::Canvas>();
    engine::RectTransform& background = Rect("Background", {0, 0}, {kWidth, kHeight});
    background.gameObject().AddComponent<engine::Image>().set_color(engine::Color::FromHex("#1E1B4B"));
  }
  void TearDown() override { loop_.Service<engine::RenderSystem>().set_backend(nullptr); }

  engine::RectTransform& Rect(const char* name, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform& rect = engine::MakeRect(name, root_);
    rect.set_anchoredPosition(at);
    rect.set_sizeDelta(size);
    return rect;
  }

  // A panel in the primary green under a sweep mask at `progress`.
  void MaskedPanel(engine::Vector2 at, float progress) {
    engine::RectTransform& mask = Rect("Mask", at, {400, 80});
    engine::RectTransform& panel = engine::MakeRect("Panel", &mask);
    panel.set_sizeDelta({400, 80});
    auto& image = panel.gameObject().AddComponent<engine::Image>();
    image.set_color(engine::Color::FromHex("#22C55E"));
    auto material = std::make_shared<engine::Material>(SideSwipeMask::kShaderName);
    material->SetFloat("_RotatableMaskEnabled", 0);
    image.set_material(material);
    auto& sweep = mask.gameObject().AddComponent<SideSwipeMask>();
    sweep.softness = 0.2f;
    sweep.progress = progress;
  }

  // Screen pixel from the top left.
  [[nodiscard]] Color32 At(int x, int y) const { return backend_->ReadPixel(x, kHeight - 1 - y); }
  // Canvas point (origin at the centre, y up) to the pixel there.
  [[nodiscard]] Color32 AtCanvas(float x, float y) const {
    return At(static_cast<int>(kWidth / 2 + x), static_cast<int>(kHeight / 2 - y));
  }
  template <class Pred>
  [[nodiscard]] int Count(int x0, int y0, int x1, int y1, Pred pred) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pred(At(x, y)) ? 1 : 0;
    return n;
  }
  static bool Green(Color32 c) { return c.g > 150 && c.r < 100; }
  static bool Yellow(Color32 c) { return c.r > 200 && c.g > 160 && c.b < 100; }
  static bool White(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  engine::RectTransform* root_ = nullptr;
};

TEST_F(EffectsCaptureTest, ParticlesCurvedLabelAndSweepMasksDrawWhereTheyShould) {
  // A burst of coin-yellow particles above the middle.
  engine::RectTransform& burst = Rect("Burst", {0, 250}, {10, 10});
  auto& particles = burst.gameObject().AddComponent<engine::ParticleSystem>();
  particles.set_simulationSpace(engine::ParticleSystemSimulationSpace::Local);
  particles.set_emissionRate(0);
  particles.set_startSpeed(160);
  particles.set_startSize(16);
  particles.set_startLifetime(3);
  particles.set_startColor(engine::Color::FromHex("#FACC15"));
  particles.set_maxParticles(48);
  particles.SetRandomSeed(7);
  burst.gameObject().AddComponent<CalMorren::UI::ParticleSystemCanvasRenderer>();
  particles.Play();
  particles.Emit(48);

  // A label bent over 120 degrees.
  engine::RectTransform& labelRect = Rect("Curved", {0, 20}, {500, 80});
  auto& label = labelRect.gameObject().AddComponent<engine::TextLabel>();
  label.set_text("GLIMO SORT PUZZLE");
  label.set_fontSize(44);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  label.set_enableWordWrapping(false);
  labelRect.gameObject().AddComponent<CircularTextMeshPro>().arcAngle = 120;

  MaskedPanel({0, -200}, 0.25f);
  MaskedPanel({0, -320}, 0.75f);

  loop_.StepFrames(30, 1.0 / 60);  // half a second
  EXPECT_TRUE(backend_->SavePng(std::filesystem::path(::testing::TempDir()) / "effects_screen.png"));

  // Particles have spread out around the burst, about 80 units by now.
  EXPECT_GT(Count(170, 130, 370, 330, Yellow), 1500);
  EXPECT_EQ(Count(0, 700, kWidth, kHeight, Yellow), 0);
  EXPECT_EQ(Count(250, 210, 290, 250, Yellow), 0);  // all have left the centre

  // The curved label: its ends sit lower than its middle.
  const auto lowest = [&](int x0, int x1) {
    int bottom = -1;
    for (int y = 380; y < 560; ++y)
      if (Count(x0, y, x1, y + 1, White) > 0) bottom = y;
    return bottom;
  };
  const int middle = lowest(250, 290);
  const int leftEnd = lowest(40, 100);
  const int rightEnd = lowest(440, 500);
  ASSERT_GT(middle, 0);
  EXPECT_GT(leftEnd, middle + 15);
  EXPECT_GT(rightEnd, middle + 15);

  // Sweep at 0.25: shown up to 10 % of the width, gone past 30 %.
  EXPECT_TRUE(Green(AtCanvas(-200 + 0.05f * 400, -200)));
  EXPECT_FALSE(Green(AtCanvas(-200 + 0.5f * 400, -200)));
  // Sweep at 0.75: shown up to 70 %, gone past 90 %.
  EXPECT_TRUE(Green(AtCanvas(-200 + 0.6f * 400, -320)));
  EXPECT_FALSE(Green(AtCanvas(-200 + 0.95f * 400, -320)));
  // Halfway through the soft edge the panel is half faded into the background.
  const Color32 edge = AtCanvas(-200 + 0.2f * 400, -200);
  EXPECT_GT(edge.g, 60);
  EXPECT_LT(edge.g, 150);
}

}  // namespace
}  // namespace ui::helpers
