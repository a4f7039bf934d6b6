/*
 * Adds a default value and an update event to one text kept by FileStorage, which does the file
 * work.
 */
#include "foundation/file_data_source.h"

namespace Calmorren::Data {

ActionResult<std::string> FileRawDataSource::Load() {
  std::optional<std::string> text;
  const int code = storage_.Read([&text](const std::string& read) -> std::optional<Refusal> {
    text = read;
    return std::nullopt;
  });
  // The code can be None here, as with a pending deletion, so the missing text decides.
  if (!text) return {default_data_, code};
  return {std::move(text), ErrorCode::None};
}

ActionResult<> FileRawDataSource::Save(const std::optional<std::string>& data) {
  if (!storage_.HasFolder()) return ActionResult<>(ErrorCode::InvalidPath);
  if (!data) return storage_.Delete();
  const ActionResult<> written = storage_.Write(*data);
  // Deleting returns earlier and raises no event.
  if (!written.IsError()) updated_.Raise(data);
  return written;
}

}  // namespace Calmorren::Data
