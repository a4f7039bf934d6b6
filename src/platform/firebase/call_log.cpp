#include "platform/firebase/call_log.h"

#include "engine/prefs/atomic_file.h"
#include "engine/runtime/log.h"

namespace platform::firebase {

namespace {
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}
}  // namespace

void CallLog::Add(std::string line) {
  lines_.push_back(std::move(line));
  if (!file_) return;
  try {
    engine::WriteFileAtomically(*file_, Joined(lines_));
  } catch (const std::exception& e) {
    // The record is for a person to read; the game goes on without it.
    engine::Log::Warning(std::string("SDK call log not written: ") + e.what());
  }
}

void CallLog::WriteTo(std::filesystem::path file) {
  file_ = std::move(file);
  engine::WriteFileAtomically(*file_, Joined(lines_));
}

}  // namespace platform::firebase
