/*
 * Keeps the one pointer Saver() reads. It starts at a saver that writes on the calling thread; a
 * ScopedFileSaver swaps it and later puts the old one back.
 */
#include "engine/prefs/file_saver.h"

namespace engine {
namespace {

class ImmediateFileSaver final : public FileSaver {
 public:
  void Save(const std::filesystem::path& target, std::string_view bytes, Replaced replaced) override {
    WriteFileAtomically(target, bytes, replaced);
  }
  bool Remove(const std::filesystem::path& target) override { return RemoveFile(target); }
  std::optional<Contents> Pending(const std::filesystem::path&) const override { return std::nullopt; }
  // Every save is on disk when it returns.
  Mark Marked() const override { return 0; }
  bool Written(Mark) const override { return true; }
};

FileSaver*& Active() {
  static ImmediateFileSaver immediate;
  static FileSaver* active = &immediate;
  return active;
}

}  // namespace

FileSaver& Saver() { return *Active(); }

// Nested scopes must end in reverse order, as each restores the saver it found. `saver` is not
// owned and must outlive the scope.
ScopedFileSaver::ScopedFileSaver(FileSaver& saver) : previous_(Active()) { Active() = &saver; }
ScopedFileSaver::~ScopedFileSaver() { Active() = previous_; }

}  // namespace engine
