// One frame of toolkit objects: idle ones must cost next to nothing, so a
// screen full of resting buttons stays cheap while a few animate.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/visual_object.h"

namespace {

using namespace CalMorren::Sembrolith;

// A clip of length zero: both curves run from time 0 to time 0 at one value, so it holds a fixed
// scale on x and y and has no curve for z.
std::shared_ptr<engine::AnimationClip> Pose(const char* name, float scale) {
  auto clip = std::make_shared<engine::AnimationClip>(name, 0);
  clip->SetCurve("localScale.x", engine::AnimationCurve::Constant(0, 0, scale));
  clip->SetCurve("localScale.y", engine::AnimationCurve::Constant(0, 0, scale));
  return clip;
}

// Needs a live PlayerLoop with its World, which the caller sets up first. The two state ids are
// the names that the fades below target.
VisualObject& MakeButton(int i) {
  engine::GameObject* object = engine::GameObject::Create("Button" + std::to_string(i));
  State idle;
  idle.id = "idle";
  idle.animationClip = Pose("Idle", 1);
  State pressed;
  pressed.id = "pressed";
  pressed.animationClip = Pose("Pressed", 0.95f);
  auto& visual = object->AddComponent<VisualObject>(std::vector<Group>{Group(false, {idle, pressed})});
  visual.Initialize();
  return visual;
}

// The id has to match a State id given in MakeButton.
std::shared_ptr<const TransitionData> Fade(const char* id) {
  TransitionSettingsCrossFade settings;
  settings.duration = 0.25f;
  return std::make_shared<TransitionDataCrossFade>(id, settings);
}

void BM_FrameOfVisualObjects(benchmark::State& state) {
  const int idleCount = static_cast<int>(state.range(0));
  const int animatingCount = static_cast<int>(state.range(1));
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  std::vector<VisualObject*> idle, animating;
  for (int i = 0; i < idleCount; ++i) idle.push_back(&MakeButton(i));
  for (int i = 0; i < animatingCount; ++i) animating.push_back(&MakeButton(1000 + i));
  Sequence press({Fade("pressed")});
  Sequence release({Fade("idle")});
  bool down = false;
  int frame = 0;
  // Objects are ticked directly and the loop is never stepped here, so the time holds Tick and the
  // Play calls without the rest of a frame.
  for (auto _ : state) {
    // The animating ones flip every 0.25 s, so they always have work queued.
    if (frame++ % 15 == 0) {
      // Starts false, so frame 0 plays press, frame 15 release and frame 30 press again. Fifteen
      // ticks of 1/60 s equal the 0.25 s fade.
      down = !down;
      for (VisualObject* object : animating) (down ? press : release).Play(object, false, true, false);
    }
    for (VisualObject* object : idle) object->Tick(1.0f / 60);
    for (VisualObject* object : animating) object->Tick(1.0f / 60);
  }
  // An item is one object ticked once, idle or animating: {40, 10} counts 50 per iteration.
  state.SetItemsProcessed(state.iterations() * (idleCount + animatingCount));
}
// The mix first, then each kind alone, so the idle cost can be told from the animating one.
BENCHMARK(BM_FrameOfVisualObjects)->Args({40, 10})->Args({40, 0})->Args({0, 10});

}  // namespace
