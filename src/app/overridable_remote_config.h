#pragma once

#include <memory>

#include "app/api/scriptable_object_overridable_data_source.h"
#include "backend/api/remote_config_data_source.h"

namespace app {

// The source the game reads a record from: the holder itself when it is
// set to the local record, else the remote record, which falls back to
// the holder's record (and then the built-in document) while the remote
// document has none, so readers always get one when any exists.
template <class T>
std::shared_ptr<Calmorren::Data::IDataSource<T>> MakeOverridableConfigSource(
    const std::shared_ptr<ScriptableObjectOverridableDataSource<T>>& holder,
    std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> provider) {
  if (holder->UseLocalConfig) return holder;
  return std::make_shared<Calmorren::RemoteConfig::RemoteConfigDataSource<T>>(std::move(provider), holder->Record());
}

}  // namespace app
