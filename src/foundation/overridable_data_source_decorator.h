/*
 * Puts an optional override in front of a data source: loads ask the repository first and fall
 * back on the wrapped source. Change notices are filtered by the same repository at the moment
 * they arrive, so listeners do not hear of a wrapped value that an override hides. Both
 * constructor pointers must be non-null.
 */
#pragma once

#include <memory>

#include "foundation/data_source_overrides_repository.h"

namespace Calmorren::Data::Overrides {

// Gives an enabled override's value for T in place of the wrapped source's,
// checking the repository on every load; otherwise passes the wrapped
// source through, its Updated event included.
template <Overridable T>
class OverridableDataSourceDecorator final : public IAsyncDataSource<T> {
 public:
  OverridableDataSourceDecorator(std::shared_ptr<IDataSource<T>> data_source,
                                 std::shared_ptr<IDataSourceOverridesRepository> repository)
      : data_source_(std::move(data_source)), repository_(std::move(repository)) {
    subscription_ = data_source_->Updated().Subscribe([this](const std::optional<T>& value) {
      if (!repository_->template HasOverride<T>()) updated_.Raise(value);
    });
  }
  // The subscribed handler holds this object's address, so a copy would share a handler that
  // points at the first object.
  OverridableDataSourceDecorator(const OverridableDataSourceDecorator&) = delete;
  OverridableDataSourceDecorator& operator=(const OverridableDataSourceDecorator&) = delete;

  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }

  ActionResult<T> Load() override {
    if (auto source = EnabledOverride()) return source->Load();
    return data_source_->Load();
  }

  engine::Task<ActionResult<T>> LoadAsync() override {
    if (auto source = EnabledOverride()) co_return source->Load();
    // A wrapped source that can load asynchronously is awaited; a plain one is loaded
    // synchronously inside the coroutine.
    if (auto* async = dynamic_cast<IAsyncDataSource<T>*>(data_source_.get())) co_return co_await async->LoadAsync();
    co_return data_source_->Load();
  }

 private:
  // Null means "use the wrapped source". That is also the result when the repository reports an
  // override but hands back no source for it.
  std::shared_ptr<IDataSource<T>> EnabledOverride() const {
    const bool has_override = repository_->template HasOverride<T>();
    auto source = repository_->template FromOverride<T>();
    return has_override ? source : nullptr;
  }

  std::shared_ptr<IDataSource<T>> data_source_;
  std::shared_ptr<IDataSourceOverridesRepository> repository_;
  typename IDataSource<T>::UpdatedEvent updated_;
  // Declared last, so it is destroyed first, before the event and the repository that its handler
  // uses.
  engine::Subscription subscription_;
};

}  // namespace Calmorren::Data::Overrides
