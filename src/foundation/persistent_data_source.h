#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/file_data_source.h"

namespace Calmorren::Data {

// The persistent data folder joined with `path` (an absolute path is used
// alone), as every relative save path of the game is.
std::filesystem::path PersistentPath(const std::filesystem::path& path);

// A file source whose path is relative to the persistent data folder
// ("App/SettingsData.json"); the folder is joined once, when made.
template <class T>
class PersistentDataSource final : public IMutableDataSource<T> {
 public:
  PersistentDataSource(const std::filesystem::path& path, std::optional<T> default_data)
      : file_data_source_(PersistentPath(path), std::move(default_data)) {}

  typename IDataSource<T>::UpdatedEvent& Updated() override { return file_data_source_.Updated(); }
  ActionResult<T> Load() override { return file_data_source_.Load(); }
  ActionResult<> Save(const std::optional<T>& data) override { return file_data_source_.Save(data); }

  [[nodiscard]] const std::filesystem::path& path() const { return file_data_source_.path(); }

 private:
  FileDataSource<T> file_data_source_;
};

class PersistentRawDataSource final : public IMutableDataSource<std::string> {
 public:
  PersistentRawDataSource(const std::filesystem::path& path, std::optional<std::string> default_data)
      : file_data_source_(PersistentPath(path), std::move(default_data)) {}

  UpdatedEvent& Updated() override { return file_data_source_.Updated(); }
  ActionResult<std::string> Load() override { return file_data_source_.Load(); }
  ActionResult<> Save(const std::optional<std::string>& data) override { return file_data_source_.Save(data); }
  int Read(const Decoder& decode) { return file_data_source_.Read(decode); }

  [[nodiscard]] const std::filesystem::path& path() const { return file_data_source_.path(); }

 private:
  FileRawDataSource file_data_source_;
};

}  // namespace Calmorren::Data
