#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/data_source.h"
#include "foundation/file_storage.h"
#include "foundation/json_serializer.h"

namespace Calmorren::Data {

// One record of type T in a JSON file at a full path. Every Load reads the
// file again; a file that cannot be used is restored from its previous
// generation (FileStorage). Failing that, the load gives the default value
// with its code, and the next Save keeps the file aside ("<file>.unreadable").
template <class T>
class FileDataSource final : public IMutableDataSource<T> {
 public:
  FileDataSource(std::filesystem::path path, std::optional<T> default_data)
      : storage_(std::move(path)), default_data_(std::move(default_data)) {}

  typename IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }

  ActionResult<T> Load() override {
    // A JSON null decodes to no value: `read` tells it from no file.
    std::optional<std::optional<T>> read;
    const int code = storage_.Read([this, &read](const std::string& text) {
      return DecodeJsonText(storage_.path(), text,
                            [this, &read](const std::string& json) { read = serializer_.template FromText<T>(json); });
    });
    if (!read) return {default_data_, code};
    return {std::move(*read), ErrorCode::None};
  }

  // An absent value deletes the file. The JSON writer's errors are thrown
  // before the file is touched.
  ActionResult<> Save(const std::optional<T>& data) override {
    if (!storage_.HasFolder()) return ActionResult<>(ErrorCode::InvalidPath);
    if (!data) return storage_.Delete();
    serializer_.WriteText(*data, true, text_);
    const ActionResult<> written = storage_.Write(text_);
    if (!written.IsError()) updated_.Raise(data);
    return written;
  }

  [[nodiscard]] const std::filesystem::path& path() const { return storage_.path(); }

 private:
  FileStorage storage_;
  std::optional<T> default_data_;
  Serialization::JsonSerializer serializer_;
  // The last save's text; the next save writes over it in its storage.
  std::string text_;
  typename IDataSource<T>::UpdatedEvent updated_;
};

// One text in a file at a full path, stored unchanged.
class FileRawDataSource final : public IMutableDataSource<std::string> {
 public:
  FileRawDataSource(std::filesystem::path path, std::optional<std::string> default_data)
      : storage_(std::move(path)), default_data_(std::move(default_data)) {}

  UpdatedEvent& Updated() override { return updated_; }
  // Takes any text the file holds.
  ActionResult<std::string> Load() override;
  ActionResult<> Save(const std::optional<std::string>& data) override;
  // Hands the text to a reader that checks it, as FileStorage::Read does.
  int Read(const Decoder& decode) { return storage_.Read(decode); }

  [[nodiscard]] const std::filesystem::path& path() const { return storage_.path(); }

 private:
  FileStorage storage_;
  std::optional<std::string> default_data_;
  UpdatedEvent updated_;
};

}  // namespace Calmorren::Data
