/*
 * Keeps a count per event name in memory and in one file, which is loaded on first use. The file
 * holds a header, then all names, then all counts as four-byte integers. Changing a known count
 * therefore overwrites four bytes in place, while a new name shifts the counts and needs a full
 * save. Full saves go through the shared saver, and in-place writes wait until the latest one is
 * on the disk. names_, counts_ and indexes_ must stay in step, since an index addresses both lists
 * and the file.
 */
#include "analytics/event_counter.h"

#include <stdexcept>

#include "analytics/little_endian.h"
#include "analytics/seven_bit_int.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/file_saver.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "foundation/saturating.h"

namespace Calmorren::Analytics {
namespace {

constexpr char kFormatByte = 1;
constexpr std::size_t kHeaderSize = 6;

[[noreturn]] void Corrupt(const std::string& what) {
  throw std::runtime_error("The analytics event counts file is corrupt: " + what);
}

}  // namespace

// `enabled` holds only until a file is parsed; the flag stored there then replaces it.
EventCounter::EventCounter(std::filesystem::path path, bool enabled) : path_(std::move(path)), enabled_(enabled) {}

std::filesystem::path EventCounter::FilePath() {
  return engine::Application::PersistentDataPath() / "kvr_analytics_event_counts";
}

// Removes the file at FilePath(), whatever path an instance uses, and leaves counts already in
// memory alone.
void EventCounter::DeleteFile() {
  try {
    engine::Saver().Remove(FilePath());
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

void EventCounter::IncrementCount(const std::string& eventName) {
  if (eventName.empty()) throw std::invalid_argument("An analytics event needs a name");
  // The lookup loads the file first, so enabled_ below is the stored flag when there is one. The
  // flag decides only whether a new name is started; known names go on counting.
  if (const auto count = TryGetEventCount(eventName)) {
    SetEventCount(eventName, foundation::SaturatingIncrement(*count));
  } else if (enabled_) {
    SetEventCount(eventName, 1);
  }
}

// Empty both for an unknown name and after a failed load.
std::optional<std::int32_t> EventCounter::TryGetEventCount(const std::string& eventName) {
  if (eventName.empty()) throw std::invalid_argument("An analytics event needs a name");
  Load();
  const auto it = indexes_.find(eventName);
  if (it == indexes_.end()) return std::nullopt;
  return counts_[it->second];
}

void EventCounter::SetEventCount(const std::string& eventName, std::int32_t count) {
  try {
    Load();
    // After a failed load the lists are empty, and a full save would replace the unreadable file
    // with one holding just this name.
    if (loadState_ != LoadState::Loaded)
      throw std::runtime_error("The analytics event counts file could not be read; the count of " + eventName +
                               " is not kept");
    const auto it = indexes_.find(eventName);
    if (it != indexes_.end()) {
      counts_[it->second] = count;
      // While the last whole file is still on its way to the disk, a count
      // written in place would land in the file it replaces.
      if (engine::Saver().Written(fullSaveMark_)) {
        WriteCount(it->second);
      } else {
        FullSave();
      }
      return;
    }
    names_.push_back(eventName);
    counts_.push_back(count);
    // FullSave writes from the lists, so the name has to be in them first; it is taken out again
    // if the save throws.
    try {
      FullSave();
    } catch (...) {
      names_.pop_back();
      counts_.pop_back();
      throw;
    }
    indexes_.emplace(eventName, names_.size() - 1);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

void EventCounter::Load() {
  // A failed load is final too: it is not tried again for this object.
  if (loadState_ != LoadState::NotLoaded) return;
  try {
    std::optional<std::string> why = "it is missing";
    // A save still queued outranks the disk: its bytes are parsed instead of the file, and an
    // entry without bytes counts as no file.
    const auto pending = engine::Saver().Pending(path_);
    const bool exists = pending ? pending->has_value() : std::filesystem::exists(path_);
    if (exists) {
      try {
        why = ParseOrWhy(pending ? **pending : engine::ReadWholeFile(path_));
      } catch (const std::exception& error) {
        why = error.what();
      }
    }
    // The check parses into this object, so accepting an earlier generation also leaves its counts
    // loaded.
    const auto usable = [this](const std::string& bytes) { return !ParseOrWhy(bytes); };
    if (!why || engine::RestorePreviousGeneration(path_, *why, usable)) {
      // What was read may still be on its way to the disk.
      if (pending) fullSaveMark_ = engine::Saver().Marked();
    } else if (exists) {
      // Throwing here, rather than saving an empty record, keeps the unreadable file in place.
      throw std::runtime_error("The analytics event counts file cannot be read: " + *why);
    } else {
      FullSave();
    }
    loadState_ = LoadState::Loaded;
  } catch (const std::exception& error) {
    // Counts that were not read count as absent.
    Clear();
    loadState_ = LoadState::FailedToLoad;
    engine::Log::Exception(error);
  }
}

// Empty means success; otherwise the text says why. Parse appends to the lists, so they are
// cleared first, and again if it stops halfway.
std::optional<std::string> EventCounter::ParseOrWhy(const std::string& bytes) {
  Clear();
  try {
    Parse(bytes);
    return std::nullopt;
  } catch (const std::exception& error) {
    Clear();
    return error.what();
  }
}

void EventCounter::Clear() {
  names_.clear();
  counts_.clear();
  indexes_.clear();
}

void EventCounter::Parse(const std::string& bytes) {
  if (bytes.size() < kHeaderSize) Corrupt("shorter than its header");
  enabled_ = bytes[1] != 0;
  const auto n = ReadLittleEndian<std::int32_t>(std::string_view(bytes).substr(2));
  // Every name takes at least one byte and every count four.
  if (n < 0 || static_cast<std::uint64_t>(n) * 5 > bytes.size() - kHeaderSize) Corrupt("bad name count");
  std::size_t at = kHeaderSize;
  for (std::int32_t i = 0; i < n; ++i) {
    const auto length = ReadSevenBitLength(std::string_view(bytes).substr(at));
    // The length is compared with the bytes left, so a huge value cannot carry `at` past the end.
    if (!length || length->value > bytes.size() - at - length->bytes) Corrupt("bad name length");
    at += length->bytes;
    std::string name = bytes.substr(at, length->value);
    at += length->value;
    // The index is taken before the name is appended, so it is the position the name is about to
    // get.
    if (!indexes_.emplace(name, names_.size()).second) Corrupt("repeated name " + name);
    names_.push_back(std::move(name));
  }
  // The rest must be exactly the counts; trailing bytes are refused as well.
  if (bytes.size() - at != 4 * static_cast<std::size_t>(n)) Corrupt("counts do not match the names");
  countsOffset_ = static_cast<std::int64_t>(at);
  for (std::int32_t i = 0; i < n; ++i)
    counts_.push_back(ReadLittleEndian<std::int32_t>(std::string_view(bytes).substr(at + 4 * i)));
}

void EventCounter::FullSave() {
  std::string bytes;
  bytes += kFormatByte;
  bytes += static_cast<char>(enabled_ ? 1 : 0);
  AppendLittleEndian(bytes, static_cast<std::int32_t>(names_.size()));
  for (const auto& name : names_) {
    AppendSevenBitLength(bytes, static_cast<std::uint32_t>(name.size()));
    bytes += name;
  }
  // Counts start right behind the names. For the names "a" and "bc" that is 6 + 2 + 3 = 11, so
  // their counts lie at 11 and 15.
  const auto offset = static_cast<std::int64_t>(bytes.size());
  for (const std::int32_t count : counts_) AppendLittleEndian(bytes, count);
  // The saver writes it atomically off the main thread; counts written in
  // place go to the new file, opened once it is on the disk.
  engine::Saver().Save(path_, bytes, engine::Replaced::KeptAsPrevious);
  fullSaveMark_ = engine::Saver().Marked();
  // Set only after Save has returned: if it throws, the offset still fits the file saved before.
  countsOffset_ = offset;
  file_.close();
}

void EventCounter::OpenForWriting() {
  file_.close();
  file_.clear();
  // Opening for both reading and writing keeps the contents; output alone would truncate the file.
  file_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
  if (!file_) throw std::runtime_error("Cannot open " + path_.string());
}

// Valid only once the last full save is on the disk, because countsOffset_ describes that file.
void EventCounter::WriteCount(std::size_t index) {
  if (!file_.is_open()) OpenForWriting();
  std::string bytes;
  AppendLittleEndian(bytes, counts_[index]);
  file_.seekp(countsOffset_ + 4 * static_cast<std::int64_t>(index));
  file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file_.flush();
  if (!file_) {
    file_.clear();
    throw std::runtime_error("Cannot write the count of " + names_[index] + " to " + path_.string());
  }
}

}  // namespace Calmorren::Analytics
