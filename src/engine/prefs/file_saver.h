#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/atomic_file.h"

namespace engine {

// Where the saves of the game's stores go. The one in use writes each save
// at once on the caller's thread (WriteFileAtomically, throwing on failure),
// unless a ScopedFileSaver puts another in place, as the host does with its
// BackgroundFileWriter. Main thread only.
class FileSaver {
 public:
  // What a file will hold once the saves handed over are written: no file
  // (a removal) or these bytes.
  using Contents = std::optional<std::string>;
  // Names the saves and removals handed over until it was taken.
  using Mark = std::uint64_t;

  virtual ~FileSaver() = default;

  // Replaces the whole of `target` with `bytes`, atomically.
  virtual void Save(const std::filesystem::path& target, std::string_view bytes, Replaced replaced) = 0;
  // Deletes `target` as RemoveFile does; true when it was there (or waits
  // to be written).
  virtual bool Remove(const std::filesystem::path& target) = 0;
  // Set while a save or removal of `target` is not yet on disk: what reads
  // must see instead of the file.
  [[nodiscard]] virtual std::optional<Contents> Pending(const std::filesystem::path& target) const = 0;
  // The mark of every save and removal handed over so far.
  [[nodiscard]] virtual Mark Marked() const = 0;
  // True once each save and removal `mark` names is durable on disk, or
  // replaced there by a later one of its file: what must be kept before the
  // game tells another party it was kept.
  [[nodiscard]] virtual bool Written(Mark mark) const = 0;
};

// The saver in use.
FileSaver& Saver();

// Puts `saver` in use for this object's life.
class ScopedFileSaver {
 public:
  explicit ScopedFileSaver(FileSaver& saver);
  ~ScopedFileSaver();
  ScopedFileSaver(const ScopedFileSaver&) = delete;
  ScopedFileSaver& operator=(const ScopedFileSaver&) = delete;

 private:
  FileSaver* previous_;
};

}  // namespace engine
