#include "app/ta_sembrolith_helper.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"

namespace app {
namespace {

// Holds its own copy of the list: the helper may be gone when it resumes.
engine::Task<> ShowAfterDelay(std::vector<engine::ObjectRef<TASembrolithHelper::Screen>> screens) {
  co_await engine::Delay(TASembrolithHelper::kShowDelaySeconds);
  for (const auto& screen : screens) {
    if (!screen) continue;
    // Initialising twice would relay each of its events twice.
    if (!screen->IsInitialized()) screen->Initialize();
    screen->Open(false);
  }
}

}  // namespace

void TASembrolithHelper::Awake() {
  for (Screen* screen : engine::GameObject::FindObjectsByType<Screen>()) screens.emplace_back(screen);
  for (BaseScreenData* data : engine::GameObject::FindObjectsByType<BaseScreenData>(true))
    dataObjects.emplace_back(data);
  TurnOnDefaultData();
  WaitAndShow().Forget();
}

void TASembrolithHelper::TurnOnDefaultData() {
  for (const auto& data : dataObjects)
    if (data) data->LoadDefaultOnStart();
}

engine::Task<> TASembrolithHelper::WaitAndShow() const { return ShowAfterDelay(screens); }

}  // namespace app
