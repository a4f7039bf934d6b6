#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "flow/api/i_asset_source.h"
#include "flow/asset_handle.h"
#include "flow/instance_type.h"

namespace flow {

// An asset handle that makes instances on demand: one kept instance
// (singleton scope) or a new one per request (transient scope). The work is
// done on plain objects here, once for every type; AssetSource<T> only names
// the type.
//
// Singleton requests made while the first is still loading share that load
// and get the same instance. Destroying the kept instance while it is still
// loading destroys it as soon as it arrives; the requests waiting for it are
// then cancelled (OperationCanceledException), so a caller that has moved on
// never shows it, unless the instance is asked for again before it arrives.
class AssetSourceBase : public AssetHandle, public IAssetSource {
 public:
  using AssetHandle::AssetHandle;

  engine::Task<engine::Object*> GetInstanceAsync() override;
  void DestroyInstance(engine::Object* instance = nullptr) override;

 protected:
  // The instance as the type the source is for (null when it is not one).
  engine::Task<engine::Object*> GetObjectAsync(AssetScope scope);
  void Destroy(engine::Object* instance);

 private:
  [[nodiscard]] virtual InstanceType InstanceTypeOf() const = 0;
  [[nodiscard]] virtual engine::Object* Cast(engine::Object* object) const = 0;

  engine::Task<engine::Object*> GetSingleton();
  engine::Task<engine::Object*> LoadSingleton();
  engine::Task<engine::Object*> LoadAsType();

  std::optional<engine::Task<engine::Object*>> pending_;
  bool discardPending_ = false;
};

template <class T>
class AssetSource : public AssetSourceBase {
 public:
  using AssetSourceBase::AssetSourceBase;
  using AssetSourceBase::DestroyInstance;
  using AssetSourceBase::GetInstanceAsync;

  static AssetSource FromKey(std::string key) { return AssetSource(nullptr, std::move(key), {}); }
  static AssetSource FromAsset(engine::Object* asset, std::string guid) {
    return AssetSource(asset, {}, std::move(guid));
  }
  static AssetSource FromSceneObject(engine::Object* object) { return AssetSource(object, {}, {}); }

  engine::Task<T*> GetInstanceAsync(AssetScope scope) { co_return dynamic_cast<T*>(co_await GetObjectAsync(scope)); }
  void DestroyInstance(T* instance) { Destroy(instance); }

 private:
  [[nodiscard]] InstanceType InstanceTypeOf() const override { return InstanceType::Of<T>(); }
  [[nodiscard]] engine::Object* Cast(engine::Object* object) const override { return dynamic_cast<T*>(object); }
};

}  // namespace flow
