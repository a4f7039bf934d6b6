/*
 * Copies the frame-rate overlay's readings into one process-wide record, which the static getters
 * read back. LateUpdate refreshes the latest readings on each frame while an overlay is set, and
 * appends to the two lists only between StartMeasure and EndMeasure. Update acts once, sending the
 * overlay's modules to the background. CreateFrameRateGraph builds the object that carries both
 * components.
 */
#include "app/fps_tracker.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"

namespace app {
namespace {

using platform::framerategraph::GraphManager;
using platform::framerategraph::ModuleState;

struct Measurement {
  std::vector<float> currentFpsList;
  std::vector<float> averageFpsList;
  FPSTracker::Clock::time_point startMeasureTime;
  FPSTracker::Clock::time_point endMeasureTime;
  bool isMeasuring = false;
  // The overlay as of the last frame.
  float currentFps = 0, averageFps = 0, reservedRam = 0, allocatedRam = 0, monoRam = 0;
};

// A function-local static, created on first use, so the getters work before a tracker exists and
// then return zeros and empty lists.
Measurement& Record() {
  static Measurement record;
  return record;
}

bool IsOn(const GraphManager* overlay) { return overlay != nullptr && overlay->enabled(); }

}  // namespace

void FPSTracker::SetModulesOnBackground() {
  if (!IsOn(graphManager)) return;
  graphManager->fpsModuleState = ModuleState::Background;
  graphManager->ramModuleState = ModuleState::Background;
  graphManager->audioModuleState = ModuleState::Background;
  graphManager->advancedModuleState = ModuleState::Background;
}

// The end time keeps its old value until EndMeasure, so it belongs to this run only once the run
// has ended.
void FPSTracker::StartMeasure() {
  Measurement& r = Record();
  r.currentFpsList.clear();
  r.averageFpsList.clear();
  r.isMeasuring = true;
  r.startMeasureTime = Clock::now();
}

void FPSTracker::EndMeasure() {
  Measurement& r = Record();
  r.isMeasuring = false;
  r.endMeasureTime = Clock::now();
}

// Returns the live list, not a copy: it grows while measuring, and the next StartMeasure empties
// it.
const std::vector<float>& FPSTracker::GetCurrentFPSList() { return Record().currentFpsList; }
const std::vector<float>& FPSTracker::GetAverageFPSList() { return Record().averageFpsList; }
FPSTracker::Clock::time_point FPSTracker::GetStartMeasureTime() { return Record().startMeasureTime; }
FPSTracker::Clock::time_point FPSTracker::GetEndMeasureTime() { return Record().endMeasureTime; }
float FPSTracker::GetCurrentFPS() { return Record().currentFps; }
float FPSTracker::GetAverageFPS() { return Record().averageFps; }
float FPSTracker::GetReservedRam() { return Record().reservedRam; }
float FPSTracker::GetAllocatedRam() { return Record().allocatedRam; }
float FPSTracker::GetMonoRam() { return Record().monoRam; }

void FPSTracker::Start() { startFrame_ = engine::PlayerLoop::Current().time().frame_count(); }

// With startFrame_ at 10, frame 10 returns early and frame 11 goes on.
void FPSTracker::Update() {
  // One frame after start, once the overlay has set itself up.
  if (backgrounded_ || engine::PlayerLoop::Current().time().frame_count() <= startFrame_) return;
  // Set before the call, so there is a single attempt even if the overlay is off at that moment.
  backgrounded_ = true;
  SetModulesOnBackground();
}

void FPSTracker::LateUpdate() {
  if (graphManager == nullptr) return;
  Measurement& r = Record();
  r.currentFps = graphManager->CurrentFPS();
  r.averageFps = graphManager->AverageFPS();
  r.reservedRam = graphManager->ReservedRam();
  r.allocatedRam = graphManager->AllocatedRam();
  r.monoRam = graphManager->MonoRam();
  // The readings above stay current outside a run; only the lists stop here. Both grow together,
  // so the same index means the same frame in each.
  if (!r.isMeasuring) return;
  r.currentFpsList.push_back(r.currentFps);
  r.averageFpsList.push_back(r.averageFps);
}

void FPSTracker::RemapReferences(const engine::CloneMap& map) { graphManager = map(graphManager); }

engine::GameObject* CreateFrameRateGraph() {
  engine::GameObject* object = engine::GameObject::Create("FrameRateGraph");
  engine::GameObject::DontDestroyOnLoad(object);
  auto& overlay = object->AddComponent<GraphManager>();
  object->AddComponent<FPSTracker>().graphManager = &overlay;
  return object;
}

}  // namespace app
