/*
 * Turns requests for an asset into calls on AssetManager, narrowing each result with the typed
 * class's Cast. Transient requests go straight to a load; singleton requests first look at the
 * kept instance, then join the load in pending_. A destroy during that load only sets
 * discardPending_, which the load reads when it resumes.
 */
#include "flow/asset_source.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/cancellation.h"
#include "flow/asset_manager.h"

namespace flow {

engine::Task<engine::Object*> AssetSourceBase::GetInstanceAsync() {
  co_await GetObjectAsync(AssetScope::Singleton);
  engine::Object* instance = Instance();
  if (auto* component = dynamic_cast<engine::Component*>(instance)) co_return &component->gameObject();
  co_return instance;
}

void AssetSourceBase::DestroyInstance(engine::Object* instance) { Destroy(Cast(instance)); }

engine::Task<engine::Object*> AssetSourceBase::GetObjectAsync(AssetScope scope) {
  switch (scope) {
    case AssetScope::Transient: co_return co_await LoadAsType();
    case AssetScope::Singleton: co_return co_await GetSingleton();
  }
  throw std::invalid_argument("GetInstanceAsync failed. Asset scope " + std::to_string(static_cast<int>(scope)) +
                              " is not supported.");
}

engine::Task<engine::Object*> AssetSourceBase::LoadAsType() {
  co_return Cast(co_await AssetManager::GetInstanceAsync(*this, InstanceTypeOf()));
}

engine::Task<engine::Object*> AssetSourceBase::GetSingleton() {
  if (auto* kept = Cast(Instance())) co_return kept;
  // A completed task with no kept instance means the load failed, was discarded or its instance
  // has since gone, so a new load starts.
  if (!pending_ || pending_->IsCompleted()) pending_ = LoadSingleton();
  // Asked for again after a destroy: the instance is wanted after all.
  discardPending_ = false;
  // A local copy keeps this wait on its own load even if pending_ is replaced meanwhile.
  const engine::Task<engine::Object*> load = *pending_;
  co_return co_await load;
}

engine::Task<engine::Object*> AssetSourceBase::LoadSingleton() {
  engine::Object* created = co_await LoadAsType();
  if (discardPending_) {
    discardPending_ = false;
    AssetManager::DestroyInstance(*this, created);
    throw engine::OperationCanceledException();
  }
  SetInstance(created);
  co_return created;
}

void AssetSourceBase::Destroy(engine::Object* instance) {
  bool kept = false;
  if (instance == nullptr) {
    if (pending_ && !pending_->IsCompleted()) discardPending_ = true;
    instance = Cast(Instance());
    kept = instance != nullptr;
  }
  AssetManager::DestroyInstance(*this, instance);
  if (kept) SetInstance(nullptr);
}

}  // namespace flow
