// Costs of the UI kit periphery that grow with their input: rebuilding a
// followed path (every added control point bakes the whole path again),
// rewriting a particle canvas mesh each frame, and laying out an element
// tree.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/particle_system.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/ui_test_objects.h"
#include "engine/ui/visual_element.h"
#include "ui/techart/bezier_path.h"
#include "ui/techart/particle_system_canvas_renderer.h"
#include "ui/techart/ui_follow_path.h"

namespace {

// The points zigzag: (0, 0), (100, 80), (200, 0) and so on, so the path bends at each inner point.
void BM_FollowPathRebuild(benchmark::State& state) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  std::vector<CalMorren::TechArt::UIFollowPathControlPoint*> points;
  for (int i = 0; i < state.range(0); ++i) {
    auto* object = engine::GameObject::Create("Point");
    object->transform().set_position({100.0f * i, (i % 2) * 80.0f, 0});
    points.push_back(&object->AddComponent<CalMorren::TechArt::UIFollowPathControlPoint>());
  }
  auto* holder = engine::GameObject::Create("Path");
  // The holder stays inactive until the control points are set, so the component is first active
  // with its full list.
  holder->SetActive(false);
  auto& follow = holder->AddComponent<CalMorren::TechArt::UIFollowPath>(100);
  follow.SetControlPoints(points);
  holder->SetActive(true);
  // No point moves between iterations, so each one rebuilds the same path.
  for (auto _ : state) {
    follow.UpdatePath();
    benchmark::DoNotOptimize(follow.Path().BakedPoints().data());
  }
  state.SetComplexityN(state.range(0));
}
// Runs 2, 4, 8, 16 and 32 points and fits a growth curve to the times, with the point count as N.
BENCHMARK(BM_FollowPathRebuild)->RangeMultiplier(2)->Range(2, 32)->Complexity();

// The path is set up once, outside the timing. The range asked for is 1 long but starts at 0.25,
// so it ends past 1.
void BM_BakedSubRange(benchmark::State& state) {
  CalMorren::TechArt::BezierPath path;
  path.SetPixelsPerUnit(1);
  path.SetPoints({{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {1000, 0, 0}});
  for (auto _ : state) benchmark::DoNotOptimize(path.GetBakedPoints(0.25f, 1.25f).size());
}
BENCHMARK(BM_BakedSubRange);

// One frame's mesh rewrite with every slot alive.
void BM_ParticleCanvasMesh(benchmark::State& state) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  engine::RectTransform& rect = engine::MakeRect("Particles");
  auto& system = rect.gameObject().AddComponent<engine::ParticleSystem>();
  const int count = static_cast<int>(state.range(0));
  // The limit is raised to the count before Emit, so that the whole burst fits.
  system.set_maxParticles(count);
  // No emission and a lifetime of 1000 s keep the count fixed: none are added, and the single
  // 0.016 s step below ends none.
  system.set_emissionRate(0);
  system.set_startLifetime(1000);
  // A 4 by 4 sheet, 16 tiles, is switched on so that the mesh is written with sheet animation in
  // use.
  system.textureSheetAnimation().enabled = true;
  system.textureSheetAnimation().numTilesX = 4;
  system.textureSheetAnimation().numTilesY = 4;
  auto& renderer = rect.gameObject().AddComponent<CalMorren::UI::ParticleSystemCanvasRenderer>();
  system.Play();
  system.Emit(count);
  loop.StepFrame(0.016);
  engine::VertexHelper vh;
  // The first fill happens outside the timing. The loop then rewrites the same helper, and since
  // the player loop is not stepped again, the particles stay as they were.
  renderer.OnPopulateMesh(vh);
  for (auto _ : state) {
    renderer.UpdateMesh(vh);
    benchmark::DoNotOptimize(vh.vertices().data());
  }
  // Counted per particle, so the rates at 100, 1000 and 10000 can be compared directly.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParticleCanvasMesh)->Arg(100)->Arg(1000)->Arg(10000);

// A column of rows, each with a fixed cell and a growing one.
void BM_FlexLayout(benchmark::State& state) {
  engine::Panel panel({1080, 1920}, {1080, 1920});
  auto root = std::make_unique<engine::VisualElement>();
  // In a row 1080 wide the fixed cell takes 100 and the growing one the other 980. Rows are 40
  // high, so 16 of them need 640 and fit the panel, while 64 need 2560 and do not.
  for (int i = 0; i < state.range(0); ++i) {
    auto& row = root->Add<engine::VisualElement>();
    row.style.flexDirection = engine::FlexDirection::Row;
    row.style.height = 40;
    row.Add<engine::VisualElement>().style.width = 100;
    row.Add<engine::VisualElement>().style.flexGrow = 1;
  }
  panel.SetRoot(std::move(root));
  for (auto _ : state) {
    panel.set_size({1080, (state.iterations() % 2) ? 1920.0f : 1900.0f});
    panel.Layout();
  }
  // N is the number of rows, not of elements: with two cells a row and the root, 4 rows make 13
  // elements.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FlexLayout)->RangeMultiplier(4)->Range(4, 256)->Complexity();

}  // namespace
