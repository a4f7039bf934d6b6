#pragma once

#include <memory>
#include <utility>

#include "backend/api/i_remote_config_provider.h"
#include "foundation/data_source.h"

namespace meta::chapters {

// A remote configuration record whose asynchronous load waits for the next
// apply of a fetched document (at once when one was applied and nothing
// was fetched since); Load gives the record in force at once.
template <class T>
class FetchedConfigDataSource final : public Calmorren::Data::IAsyncDataSource<T> {
 public:
  FetchedConfigDataSource(std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> provider,
                          std::shared_ptr<Calmorren::Data::IDataSource<T>> record)
      : provider_(std::move(provider)), record_(std::move(record)) {}

  typename Calmorren::Data::IDataSource<T>::UpdatedEvent& Updated() override { return record_->Updated(); }
  Calmorren::Data::ActionResult<T> Load() override { return record_->Load(); }
  // The wait holds neither the provider nor this source, so a load that
  // never ends keeps nothing alive: it goes with the provider.
  engine::Task<Calmorren::Data::ActionResult<T>> LoadAsync() override {
    const std::weak_ptr<Calmorren::Data::IDataSource<T>> record = record_;
    co_await provider_->FetchedConfigAppliedTask();
    if (const auto alive = record.lock()) co_return alive->Load();
    co_return Calmorren::Data::ActionResult<T>(std::nullopt, Calmorren::Data::ErrorCode::OperationCanceled);
  }

 private:
  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> provider_;
  std::shared_ptr<Calmorren::Data::IDataSource<T>> record_;
};

}  // namespace meta::chapters
