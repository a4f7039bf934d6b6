#pragma once

#include <filesystem>
#include <memory>

#include "engine/di/container_builder.h"
#include "foundation/persistent_data_source.h"

namespace app {

// A persistent file source (path under the persistent data folder) as the
// instance of IDataSource<TData>; its users reach saving as
// IMutableDataSource<TData> as well.
template <class TData>
void RegisterPersistentDataSource(engine::di::ContainerBuilder& builder, const std::filesystem::path& filePath,
                                  TData defaultValue) {
  builder
      .RegisterInstance(
          std::make_shared<Calmorren::Data::PersistentDataSource<TData>>(filePath, std::move(defaultValue)))
      .template As<Calmorren::Data::IDataSource<TData>, Calmorren::Data::IMutableDataSource<TData>>();
}

template <class TData>
void RegisterMutablePersistentDataSource(engine::di::ContainerBuilder& builder, const std::filesystem::path& filePath,
                                         TData defaultValue) {
  builder
      .RegisterInstance(
          std::make_shared<Calmorren::Data::PersistentDataSource<TData>>(filePath, std::move(defaultValue)))
      .template As<Calmorren::Data::IMutableDataSource<TData>>();
}

}  // namespace app
