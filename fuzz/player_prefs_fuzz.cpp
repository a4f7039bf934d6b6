// Any bytes in a preference store file load as values or as an empty store;
// the first save keeps a file that did not load aside, whole.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "foundation/player_prefs_host.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per input, so each input is read on first use.
class ScopedPersistentFolder {
 public:
  ScopedPersistentFolder() {
    // The counter runs across inputs, giving names that end in _0, _1 and so on, while the process
    // id keeps parallel fuzzers apart.
    static int counter = 0;
    path_ = fs::temp_directory_path() /
            ("glimo_fuzz_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(path_);
    engine::Application::SetPersistentDataPath(path_);
  }
  ~ScopedPersistentFolder() {
    // With an error code passed in, a failed removal is ignored instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetStderrEnabled(false);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // This comes before any FilePath() call because its constructor sets the persistent data path.
  // Being declared ahead of `prefs`, it is also destroyed after it.
  const ScopedPersistentFolder folder;

  engine::WriteFileAtomically(engine::PlayerPrefs::FilePath(), bytes);
  (void)engine::PlayerPrefs::GetString("name");
  // Changing a value gives the save below something to write over the input.
  engine::PlayerPrefs::SetInt("granted", 1);
  engine::PlayerPrefs::Save();
  const std::string saved = engine::ReadWholeFile(engine::PlayerPrefs::FilePath());
  fs::path aside = engine::PlayerPrefs::FilePath();
  // The suffix is added to the file name itself; "/=" would name a child of the file instead.
  aside += ".unreadable";
  // A missing copy passes, since input that loads needs none. When the save changed the file and a
  // copy exists, it must match the input byte for byte.
  if (saved != bytes && fs::exists(aside) && engine::ReadWholeFile(aside) != bytes) std::abort();

  for (const char* store : {foundation::PlayerPrefsHost::PathInt, foundation::PlayerPrefsHost::PathFloat,
                            foundation::PlayerPrefsHost::PathString, foundation::PlayerPrefsHost::PathBool})
    engine::WriteFileAtomically(folder.path() / store, bytes);
  foundation::PlayerPrefsHost prefs(nullptr);
  (void)prefs.GetInt("a", 0);
  prefs.SetString("a", bytes, foundation::PlayerPrefsDiskSavingMode::Immediate);
  // This value is left unsaved until the explicit Save() below. It is then read with a default of
  // false, so losing it shows.
  prefs.SetBool("b", true, foundation::PlayerPrefsDiskSavingMode::DoNotSave);
  prefs.Save();
  if (!prefs.GetBool("b", false)) std::abort();
  return 0;
}
