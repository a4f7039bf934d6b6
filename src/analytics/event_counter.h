#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/i_event_counter.h"
#include "engine/prefs/file_saver.h"

namespace Calmorren::Analytics {

// Lifetime event counts in the file "kvr_analytics_event_counts": a format
// byte 1, the enabled flag, int32 n, n length-prefixed names, then n int32
// counts (little-endian). A known name's count is rewritten in place; a new
// name rewrites the whole file through the file saver (a temporary file,
// then a rename), keeping the file it replaces as the previous generation. A file that cannot be read is
// restored from that generation; with none usable the counter stays empty
// and never writes over the file in this run.
class EventCounter final : public IEventCounter {
 public:
  enum class LoadState { NotLoaded = 0, Loaded = 1, FailedToLoad = 2 };

  // `enabled`: whether names not yet counted start being counted; a file
  // that already exists brings its own flag.
  EventCounter(std::filesystem::path path, bool enabled);

  static std::filesystem::path FilePath();
  static void DeleteFile();

  void IncrementCount(const std::string& eventName) override;
  [[nodiscard]] std::optional<std::int32_t> TryGetEventCount(const std::string& eventName) override;
  void SetEventCount(const std::string& eventName, std::int32_t count) override;

  [[nodiscard]] LoadState loadState() const { return loadState_; }
  [[nodiscard]] bool enabled() const { return enabled_; }

 private:
  void Load();
  // Reads the counts of `bytes`; on failure the counter is left empty and
  // the reason returned.
  std::optional<std::string> ParseOrWhy(const std::string& bytes);
  void Parse(const std::string& bytes);
  void Clear();
  void FullSave();
  void OpenForWriting();
  void WriteCount(std::size_t index);

  std::filesystem::path path_;
  std::map<std::string, std::size_t, std::less<>> indexes_;
  std::vector<std::string> names_;
  std::vector<std::int32_t> counts_;
  std::fstream file_;
  std::int64_t countsOffset_ = 0;
  engine::FileSaver::Mark fullSaveMark_ = 0;
  LoadState loadState_ = LoadState::NotLoaded;
  bool enabled_;
};

}  // namespace Calmorren::Analytics
