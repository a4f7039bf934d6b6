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
  if (object_) engine::Object::DestroyImmediate(object_.get());
  object_.reset();
}

}  // namespace ads
