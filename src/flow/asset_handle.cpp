/*
 * Works out a handle's kind from its fields, so a handle with an asset id stays Asset even when
 * its reference is empty.
 */
#include "flow/asset_handle.h"

namespace flow {

AssetType AssetHandle::Type() const {
  if (!_key.empty()) return AssetType::Addressable;
  if (!_guid.empty()) return AssetType::Asset;
  if (_asset) return AssetType::SceneObject;
  return AssetType::None;
}

}  // namespace flow
