#include "ads/stats/coroutine_helper.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace ads {

void CoroutineHelper::Init() {
  if (object_) return;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  engine::GameObject::DontDestroyOnLoad(object);
  object_ = object;
}

void CoroutineHelper::StartCoroutine(Routine routine) {
  if (!object_) {
    engine::Log::Warning("[KVRSDK][Ads] A routine was started without its runner");
    return;
  }
  routine(object_->destroyCancellationToken()).Forget();
}

void CoroutineHelper::Dispose() {
  // Removed in the frame's destroy phase, which cancels the routines' token:
  // the world may be tearing its objects down right now.
  if (object_ && object_->IsAlive()) engine::Object::Destroy(object_.get());
  object_.reset();
}

}  // namespace ads
