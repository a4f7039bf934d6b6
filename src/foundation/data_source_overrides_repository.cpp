/*
 * Keeps an in-memory map of overrides that is filled once in the constructor and answers the
 * lookups from then on. The codec at the top reads that map from JSON entry by entry, so that one
 * bad entry costs only itself. Adding and removing change the map first and then go through Save,
 * which writes the whole map back and raises Changed if the source can be written.
 */
#include "foundation/data_source_overrides_repository.h"

#include <exception>
#include <string>

#include "engine/runtime/log.h"
#include "foundation/resources_data_source.h"

namespace Calmorren::Serialization {

void JsonCodec<Data::Overrides::OverridesMap>::Read(const Json& json, Data::Overrides::OverridesMap& out) {
  if (!json.is_object()) ThrowJsonTypeError("an object", json);
  Data::Overrides::OverridesMap map;
  for (const auto& [key, element] : json.items()) {
    try {
      // A fresh entry each time round: one that throws halfway is dropped without leaving a
      // half-read value in the map.
      Data::Overrides::Override entry;
      FromJson(element, entry);
      map.insert_or_assign(key, std::move(entry));
    } catch (const std::exception& error) {
      engine::Log::Error("DataSourceOverrides entry \"" + key + "\" is skipped: " + error.what());
    }
  }
  out = std::move(map);
}

}  // namespace Calmorren::Serialization

namespace Calmorren::Data::Overrides {

DataSourceOverridesRepository::DataSourceOverridesRepository(
    std::shared_ptr<IDataSource<OverridesMap>> overrides_data_source)
    : overrides_data_source_(std::move(overrides_data_source)) {
  auto loaded = overrides_data_source_->Load();
  // Tests the value, not the error code, since a failed load may still bring the source's default.
  if (loaded.Result) data_source_overrides_ = std::move(*loaded.Result);
}

std::shared_ptr<DataSourceOverridesRepository> DataSourceOverridesRepository::FromBuiltInResource() {
  return std::make_shared<DataSourceOverridesRepository>(
      std::make_shared<ResourcesDataSource<OverridesMap>>(std::string(kResourceName), OverridesMap{}));
}

bool DataSourceOverridesRepository::IsAnyOverrideEnabled() const {
  for (const auto& [type, entry] : data_source_overrides_)
    if (entry.IsEnabled()) return true;
  return false;
}

void DataSourceOverridesRepository::AddOverride(std::string_view type, Override value) {
  data_source_overrides_.insert_or_assign(std::string(type), std::move(value));
  Save();
}

std::optional<Override> DataSourceOverridesRepository::GetOverride(std::string_view type) const {
  const auto it = data_source_overrides_.find(type);
  if (it == data_source_overrides_.end()) return std::nullopt;
  return it->second;
}

void DataSourceOverridesRepository::RemoveOverride(std::string_view type) {
  // An unknown type erases nothing, yet Save still runs and a writable source still raises
  // Changed.
  if (const auto it = data_source_overrides_.find(type); it != data_source_overrides_.end())
    data_source_overrides_.erase(it);
  Save();
}

void DataSourceOverridesRepository::Save() {
  auto* writable = dynamic_cast<IMutableDataSource<OverridesMap>*>(overrides_data_source_.get());
  if (!writable) return;
  // The change stands for this run either way; a failed write is reported.
  LogIfSaveFailed(writable->Save(data_source_overrides_), "Data source overrides");
  changed_.Raise();
}

}  // namespace Calmorren::Data::Overrides
