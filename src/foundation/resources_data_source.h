#pragma once

#include <optional>
#include <string>

#include "engine/runtime/log.h"
#include "foundation/data_source.h"
#include "foundation/json_serializer.h"
#include "foundation/resource_text.h"

namespace Calmorren::Data {

// One JSON record read from a built-in text asset on every Load. A missing
// resource gives the default with success; text that does not parse gives
// the default with 200 and the reader's error in the log.
template <class T>
class ResourcesDataSource final : public IDataSource<T> {
 public:
  ResourcesDataSource(std::string path, std::optional<T> default_data)
      : path_(std::move(path)), default_data_(std::move(default_data)) {}

  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }

  ActionResult<T> Load() override {
    const std::optional<std::string> text = LoadResourceText(path_);
    if (!text) return {default_data_, ErrorCode::None};
    try {
      return {serializer_.template FromText<T>(*text), ErrorCode::None};
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
      return {default_data_, ErrorCode::JsonDeserializationError};
    }
  }

 private:
  std::string path_;
  std::optional<T> default_data_;
  Serialization::JsonSerializer serializer_;
  typename IDataSource<T>::UpdatedEvent updated_;
};

// One text read from a built-in text asset on every Load.
class ResourcesRawDataSource final : public IDataSource<std::string> {
 public:
  ResourcesRawDataSource(std::string path, std::optional<std::string> default_data)
      : path_(std::move(path)), default_data_(std::move(default_data)) {}

  UpdatedEvent& Updated() override { return updated_; }
  ActionResult<std::string> Load() override {
    std::optional<std::string> text = LoadResourceText(path_);
    return {text ? std::move(text) : default_data_, ErrorCode::None};
  }

 private:
  std::string path_;
  std::optional<std::string> default_data_;
  UpdatedEvent updated_;
};

}  // namespace Calmorren::Data
