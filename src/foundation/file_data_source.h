#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/runtime/log.h"
#include "foundation/data_source.h"
#include "foundation/file_storage.h"
#include "foundation/json_serializer.h"

namespace Calmorren::Data {

// The message of a load whose file holds nothing but white space.
std::string EmptyFileMessage(const std::filesystem::path& path);

// One record of type T in a JSON file at a full path. Every Load reads the
// file again; a failed load gives the default value with its code, and the
// next Save keeps the file that failed aside ("<file>.unreadable").
template <class T>
class FileDataSource final : public IMutableDataSource<T> {
 public:
  FileDataSource(std::filesystem::path path, std::optional<T> default_data)
      : storage_(std::move(path)), default_data_(std::move(default_data)) {}

  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }

  ActionResult<T> Load() override {
    const ActionResult<std::string> read = storage_.Read();
    if (read.IsError() || !read.Result) return {default_data_, read.ErrorCode};
    const std::string& text = *read.Result;
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
      engine::Log::Exception(std::runtime_error(EmptyFileMessage(storage_.path())));
      return {default_data_, ErrorCode::DataSourceEmpty};
    }
    try {
      return {serializer_.template FromText<T>(text), ErrorCode::None};
    } catch (const std::exception&) {
      storage_.MarkUnreadable();
      LogCurrentFileError("Cannot parse the contents of file", storage_.path());
      return {default_data_, ErrorCode::JsonDeserializationError};
    }
  }

  // An absent value deletes the file. The JSON writer's errors are thrown
  // before the file is touched.
  ActionResult<> Save(const std::optional<T>& data) override {
    if (!storage_.HasFolder()) return ActionResult<>(ErrorCode::InvalidPath);
    if (!data) return storage_.Delete();
    const ActionResult<> written = storage_.Write(serializer_.ToText(*data, true));
    if (!written.IsError()) updated_.Raise(data);
    return written;
  }

  [[nodiscard]] const std::filesystem::path& path() const { return storage_.path(); }

 private:
  FileStorage storage_;
  std::optional<T> default_data_;
  Serialization::JsonSerializer serializer_;
  typename IDataSource<T>::UpdatedEvent updated_;
};

// One text in a file at a full path, stored unchanged.
class FileRawDataSource final : public IMutableDataSource<std::string> {
 public:
  FileRawDataSource(std::filesystem::path path, std::optional<std::string> default_data)
      : storage_(std::move(path)), default_data_(std::move(default_data)) {}

  UpdatedEvent& Updated() override { return updated_; }
  ActionResult<std::string> Load() override;
  ActionResult<> Save(const std::optional<std::string>& data) override;

  // The text read does not parse for its reader: the next Save keeps the
  // file aside first.
  void MarkUnreadable() { storage_.MarkUnreadable(); }
  [[nodiscard]] const std::filesystem::path& path() const { return storage_.path(); }

 private:
  FileStorage storage_;
  std::optional<std::string> default_data_;
  UpdatedEvent updated_;
};

}  // namespace Calmorren::Data
