#pragma once

#include <stdexcept>
#include <string>

#include "engine/runtime/object.h"
#include "engine/runtime/object_ref.h"

namespace flow {

enum class AssetType { None = 0, Addressable = 1, Asset = 2, SceneObject = 3 };
enum class AssetScope { Singleton = 0, Transient = 1 };

// A requested component is not on the object made or found.
class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names an object one of three ways: an addressable key, a project asset
// (a template object with its asset id), or an object already in the scene.
class AssetHandle {
 public:
  AssetHandle() = default;
  AssetHandle(engine::Object* asset, std::string key, std::string guid)
      : _asset(asset), _key(std::move(key)), _guid(std::move(guid)) {}
  virtual ~AssetHandle() = default;

  [[nodiscard]] engine::Object* Asset() const { return _asset.get(); }
  [[nodiscard]] const std::string& Key() const { return _key; }
  [[nodiscard]] const std::string& Guid() const { return _guid; }
  // The key wins over the asset id, the asset id over a bare reference.
  [[nodiscard]] AssetType Type() const;

  // The instance a singleton-scope source keeps (absent once destroyed).
  [[nodiscard]] engine::Object* Instance() const { return _instance.get(); }
  void SetInstance(engine::Object* instance) { _instance = instance; }

 private:
  engine::ObjectRef<engine::Object> _asset;
  std::string _key;
  std::string _guid;
  engine::ObjectRef<engine::Object> _instance;
};

}  // namespace flow
