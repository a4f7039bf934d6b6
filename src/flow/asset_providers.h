#pragma once

#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "flow/asset_handle.h"
#include "flow/instance_type.h"

namespace flow {

// Makes (or finds) the object a handle names, as the type asked for.
class BaseAssetProvider {
 public:
  virtual ~BaseAssetProvider() = default;
  virtual engine::Task<engine::Object*> GetInstanceAsync(const AssetHandle& handle, InstanceType type) = 0;
  // Destroys a game object, or a component's game object; anything else
  // (or nothing) is left alone.
  virtual void DestroyInstance(engine::Object* instance);
};

// Copies a project asset's template object (a data asset is returned as it is).
class DefaultAssetProvider final : public BaseAssetProvider {
 public:
  engine::Task<engine::Object*> GetInstanceAsync(const AssetHandle& handle, InstanceType type) override;
};

// Hands out the scene object itself.
class SceneObjectProvider final : public BaseAssetProvider {
 public:
  engine::Task<engine::Object*> GetInstanceAsync(const AssetHandle& handle, InstanceType type) override;
};

// Builds addressable prefabs. A component-typed instance carries a tracker
// that gives the instance back to the addressable system however it is
// destroyed.
class AddressableAssetProvider final : public BaseAssetProvider {
 public:
  class TrackedInstance final : public engine::ComponentBase<TrackedInstance> {
   public:
    TrackedInstance() = default;
    // A copy of a tracked object is not an addressable instance.
    TrackedInstance(const TrackedInstance& other) : ComponentBase(other) {}

    engine::Event<TrackedInstance&> Destroyed;
    engine::Subscription provider;

   protected:
    void OnDestroy() override { Destroyed.Raise(*this); }
  };

  engine::Task<engine::Object*> GetInstanceAsync(const AssetHandle& handle, InstanceType type) override;
  void DestroyInstance(engine::Object* instance) override;

 private:
  static void OnInstanceDestroyed(TrackedInstance& tracked);
};

}  // namespace flow
