/*
 * Writes, under one mutex, each entry as a line of JSON to an optional stream that is empty until
 * a path is opened; opening again replaces it.
 */
#include "backend/record_file.h"

namespace glimo::backend {

void RecordFile::Open(const std::filesystem::path& path) {
  const std::lock_guard guard(lock_);
  file_.emplace(path, std::ios::app);
}

void RecordFile::Append(const nlohmann::ordered_json& entry) {
  const std::lock_guard guard(lock_);
  if (!file_) return;
  *file_ << entry.dump() << '\n';
  file_->flush();
}

bool RecordFile::IsOpen() const {
  const std::lock_guard guard(lock_);
  return file_.has_value();
}

}  // namespace glimo::backend
