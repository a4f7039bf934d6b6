// The liquid covers its whole band: every built-in level at rest, and a few
// while a pour fills a bottle, drawn twice (with and without the liquid) so
// that a pixel the liquid leaves unchanged inside its band shows a hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/sandbox/built_in_level_catalogue.h"
#include "app/sandbox/built_in_levels.h"
#include "board_fixture.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "levels/level_files.h"
#include "puzzle/animation/bottle_water_fill_animation.h"
#include "puzzle/animation/regular_bottle_view.h"

namespace sandbox::testing {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// Pixels this far from the liquid's outline and surface are inside it
// whatever the edges' rasterisation.
constexpr float kEdgeMargin = 2.5f;
// Blending differs by a little across machines.
constexpr int kTolerance = 3;

bool Same(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

struct Pixel {
  int x = 0;
  int y = 0;
};

class LiquidCaptureTest : public BoardFixture {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }

  puzzle::RegularBottleView* View(int index) const {
    const auto presenter = session_->Presenters().TryGetValue(index);
    return presenter ? presenter->View() : nullptr;
  }

  // Screen pixels well inside bottle `index`'s liquid: inside the liquid
  // mesh and below its surface, by a margin.
  std::vector<Pixel> LiquidBand(int index) const {
    const puzzle::RegularBottleView* view = View(index);
    if (view == nullptr || !view->WaterView->meshRenderer->isActiveAndEnabled()) return {};
    const puzzle::WaterView& water = *view->WaterView;
    const auto& mesh = *water.meshRenderer->GetComponent<engine::MeshFilter>()->sharedMesh();
    const auto& transform = water.meshRenderer->transform();
    // The ring of the convex fan (vertex 0 is its centre), on screen.
    std::vector<Vector2> ring;
    for (std::size_t i = 1; i < mesh.vertices().size(); ++i)
      ring.push_back(camera_->WorldToScreenPoint(transform.TransformPoint(mesh.vertices()[i])).xy());
    const engine::Vector4 bounds = water.boundsParameters();
    // A wobbling surface tilts by up to its strength times the tilt at the rim.
    const float tilt = std::abs(water.GetAnimateValue() * water.colorsParameters.z);
    const float surface = bounds.x + water.GetFillAmount() * (bounds.y - bounds.x) - tilt;
    const float surfaceY = camera_->WorldToScreenPoint({0, surface, 0}).y;
    const auto inside = [&](Vector2 p) {
      float area = 0;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
        area += a.x * b.y - b.x * a.y;
      }
      const float winding = area > 0 ? 1.0f : -1.0f;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = ring[i], b = ring[(i + 1) % ring.size()];
        const Vector2 edge = b - a;
        const float length = edge.Length();
        if (length <= 0) continue;
        const float distance = winding * (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)) / length;
        if (distance < kEdgeMargin) return false;
      }
      return true;
    };
    float minX = ring.front().x, maxX = minX, minY = ring.front().y, maxY = minY;
    for (const Vector2 p : ring) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    std::vector<Pixel> band;
    for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
      for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
        const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        if (centre.y < surfaceY - kEdgeMargin && inside(centre)) band.push_back({x, y});
      }
    return band;
  }

  // Draws the board as it stands, with or without the liquid, and the
  // things that may cover liquid (question marks, mechanic covers, the pour
  // stream, the droplets and ripples at a filling surface, which are drawn
  // at random places) left out.
  std::vector<Color32> Draw(const std::vector<std::vector<Pixel>>& bands, bool liquid) {
    std::vector<engine::GameObject*> hidden;
    std::vector<std::pair<engine::Renderer*, bool>> renderers;
    const auto show = [&](engine::Renderer& renderer, bool shown) {
      renderers.emplace_back(&renderer, renderer.enabled());
      renderer.set_enabled(shown && renderer.enabled());
    };
    for (const auto& [index, presenter] : session_->Presenters()) {
      puzzle::RegularBottleView* view = presenter->View();
      if (view == nullptr) continue;
      show(*view->WaterView->meshRenderer, liquid);
      const puzzle::BottleWaterFillAnimation& fill = *view->WaterFillAnimation;
      for (engine::ParticleSystem* particles : {fill.ripplesParticleSystem.get(), fill.dropsParticleSystem.get()})
        if (particles != nullptr) show(*particles, false);
      engine::Component* stream = view->PourLineView->instanceLineRenderer();
      for (engine::Component* cover :
           std::initializer_list<engine::Component*>{view->HiddenColorsView.get(), view->FrozenView.get(),
                                                     view->PacketView.get(), view->AdsView.get(), stream})
        if (cover != nullptr && cover->gameObject().activeSelf()) {
          cover->gameObject().SetActive(false);
          hidden.push_back(&cover->gameObject());
        }
    }
    auto& render = loop_.Service<engine::RenderSystem>();
    backend_->DrawFrame(render.BuildFrame(), render.clear_color());
    std::vector<Color32> pixels;
    for (const auto& band : bands)
      for (const Pixel p : band) pixels.push_back(backend_->ReadPixel(p.x, p.y));
    for (engine::GameObject* object : hidden) object->SetActive(true);
    for (const auto& [renderer, enabled] : renderers) renderer->set_enabled(enabled);
    return pixels;
  }

  // Pixels inside the liquid band of a bottle (of `bottles`, or every one)
  // that the liquid leaves as the empty glass shows them; fails when no
  // liquid pixel was checked at all.
  void ExpectNoHoles(const std::string& when, const std::vector<int>& bottles = {}) {
    std::vector<std::vector<Pixel>> bands;
    std::vector<int> indices;
    std::size_t sampled = 0;
    for (const auto& [index, presenter] : session_->Presenters()) {
      if (!bottles.empty() && std::find(bottles.begin(), bottles.end(), index) == bottles.end()) continue;
      bands.push_back(LiquidBand(index));
      indices.push_back(index);
      sampled += bands.back().size();
    }
    ASSERT_GT(sampled, 0u) << when << ": no liquid to check";
    const auto withLiquid = Draw(bands, true);
    const auto empty = Draw(bands, false);
    std::size_t k = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
      const auto& band = bands[b];
      int holes = 0;
      Pixel first;
      for (const Pixel p : band) {
        if (Same(withLiquid[k], empty[k]) && holes++ == 0) first = p;
        ++k;
      }
      EXPECT_EQ(holes, 0) << when << ": bottle " << indices[b] << " shows the empty glass through its liquid at "
                          << holes << " pixels, first at (" << first.x << ", " << first.y << ")";
    }
  }

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

class LiquidAtRestTest : public LiquidCaptureTest, public ::testing::WithParamInterface<int> {};

TEST_P(LiquidAtRestTest, LiquidHasNoHoles) {
  const int number = GetParam();
  Open(BuiltInLevelCatalogue(loop_, BuiltInLevels()).Load(number), number);
  bot_->Step(60);
  ExpectNoHoles("at rest");
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, LiquidAtRestTest, ::testing::Range(1, BuiltInLevels().Count() + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class LiquidFillingTest : public LiquidCaptureTest, public ::testing::WithParamInterface<int> {};

// The first pour of the stored solution, checked every few frames while
// the destination fills (the tilted source is in front of its neighbours,
// so only the two bottles of the pour are checked).
TEST_P(LiquidFillingTest, LiquidHasNoHolesWhileABottleFills) {
  const int number = GetParam();
  Open(BuiltInLevelCatalogue(loop_, BuiltInLevels()).Load(number), number);
  const auto solution = levels::ReadSolutionFile(BuiltInLevels::DefaultFolder() / levels::SolutionFileName(number));
  ASSERT_FALSE(solution.moves.empty());
  const auto& move = solution.moves.front();
  ASSERT_TRUE(bot_->TryPour({move.from, move.to}, 600));
  auto& pour = *View(move.from)->WaterPourAnimation;
  for (int i = 0; i < 600 && pour.startedPours() == 0; ++i) bot_->Step();
  ASSERT_TRUE(pour.isPouring());
  for (int frame = 0; frame < 30 && pour.isPouring(); frame += 5) {
    ExpectNoHoles("filling, frame " + std::to_string(frame), {move.from, move.to});
    bot_->Step(5);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LiquidFillingTest, ::testing::Values(61, 107, 120),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace sandbox::testing
