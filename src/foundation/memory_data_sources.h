#pragma once

#include <optional>

#include "foundation/data_source.h"

namespace Calmorren::Data {

// An engine asset that carries one record, edited with the asset. Asset
// classes derive from it to fix T; LoadAsync goes through Load, so an
// overridden Load serves both.
template <class T>
class ScriptableObjectDataSource : public IAsyncDataSource<T> {
 public:
  ScriptableObjectDataSource() = default;
  explicit ScriptableObjectDataSource(std::optional<T> data) : _data(std::move(data)) {}

  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }
  ActionResult<T> Load() override { return {_data, ErrorCode::None}; }
  engine::Task<ActionResult<T>> LoadAsync() override { return engine::Task<ActionResult<T>>::FromResult(Load()); }

 protected:
  std::optional<T> _data;

 private:
  typename IDataSource<T>::UpdatedEvent updated_;
};

// A writable value held in memory only; every Save raises Updated.
template <class T>
class InMemoryDataSource final : public IMutableDataSource<T> {
 public:
  explicit InMemoryDataSource(std::optional<T> data = std::nullopt) : data_(std::move(data)) {}

  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }
  ActionResult<T> Load() override { return {data_, ErrorCode::None}; }
  ActionResult<> Save(const std::optional<T>& data) override {
    data_ = data;
    updated_.Raise(data);
    return ActionResult<>(ErrorCode::None);
  }

 private:
  std::optional<T> data_;
  typename IDataSource<T>::UpdatedEvent updated_;
};

// A source that never has a value.
template <class T>
class NullDataSource final : public IAsyncDataSource<T> {
 public:
  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }
  ActionResult<T> Load() override { return {std::nullopt, ErrorCode::DataSourceEmpty}; }
  engine::Task<ActionResult<T>> LoadAsync() override { return engine::Task<ActionResult<T>>::FromResult(Load()); }

 private:
  typename IDataSource<T>::UpdatedEvent updated_;
};

}  // namespace Calmorren::Data
