#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "backend/api/i_remote_config_provider.h"
#include "foundation/data_source.h"

namespace Calmorren::RemoteConfig {

// One remote configuration record type as a read-only data source. Load
// gives the record in force, else the default given here, else the record
// of the built-in document; code 0 with a value, 999 (empty source) when
// there is none at all. Updated is raised with a fresh Load whenever the
// provider reports T updated. Must not outlive the provider it reads.
template <class T>
class RemoteConfigDataSource final : public Data::IDataSource<T> {
 public:
  RemoteConfigDataSource(std::shared_ptr<IRemoteConfigProvider> remoteConfigProvider, std::optional<T> defaultData)
      : _remoteConfigProvider(std::move(remoteConfigProvider)),
        _defaultData(std::move(defaultData)),
        updatedForType_(_remoteConfigProvider->ConfigUpdatedForType(),
                        std::function<void(const ConfigType&)>([this](const ConfigType& type) {
                          if (type == ConfigType::Of<T>() && !updated_.Empty()) updated_.Raise(Load().Result);
                        })) {}

  typename Data::IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }

  Data::ActionResult<T> Load() override {
    const ConfigType type = ConfigType::Of<T>();
    if (const ConfigRecord record = _remoteConfigProvider->GetRecord(type)) return Found(record);
    if (_defaultData) return {_defaultData, Data::ErrorCode::None};
    if (const ConfigRecord record = _remoteConfigProvider->GetBuiltInRecord(type)) return Found(record);
    return {std::nullopt, Data::ErrorCode::DataSourceEmpty};
  }

 private:
  static Data::ActionResult<T> Found(const ConfigRecord& record) {
    return {*static_cast<const T*>(record.get()), Data::ErrorCode::None};
  }

  std::shared_ptr<IRemoteConfigProvider> _remoteConfigProvider;
  std::optional<T> _defaultData;
  typename Data::IDataSource<T>::UpdatedEvent updated_;
  engine::Subscription updatedForType_;
};

}  // namespace Calmorren::RemoteConfig
