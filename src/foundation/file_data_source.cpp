#include "foundation/file_data_source.h"

namespace Calmorren::Data {

std::string EmptyFileMessage(const std::filesystem::path& path) {
  return "Contents of file [" + path.string() + "] are invalid (empty or whitespace only)";
}

ActionResult<std::string> FileRawDataSource::Load() {
  ActionResult<std::string> read = storage_.Read();
  if (read.IsError() || !read.Result) return {default_data_, read.ErrorCode};
  return read;
}

ActionResult<> FileRawDataSource::Save(const std::optional<std::string>& data) {
  if (!storage_.HasFolder()) return ActionResult<>(ErrorCode::InvalidPath);
  if (!data) return storage_.Delete();
  const ActionResult<> written = storage_.Write(*data);
  if (!written.IsError()) updated_.Raise(data);
  return written;
}

}  // namespace Calmorren::Data
