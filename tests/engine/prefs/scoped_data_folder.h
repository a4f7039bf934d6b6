/*
 * Points an application folder at a temporary one on construction and back at the earlier path on
 * destruction. The getter and setter are template arguments, which lets one class serve both
 * aliases at the end. Nested objects unwind like a stack, so they must end in reverse order of
 * creation.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/runtime/application.h"

namespace engine::testing {

// A fresh, empty folder that stands in for one of the application's folders
// while the object lives; removed with everything in it afterwards.
template <const std::filesystem::path& (*Get)(), void (*Set)(std::filesystem::path)>
class ScopedApplicationFolder {
 public:
  ScopedApplicationFolder() : saved_(Get()) {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("glimo_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids get reused, so a run that ended without cleaning up may have left a folder of
    // this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    Set(path_);
  }
  ~ScopedApplicationFolder() {
    Set(saved_);
    // The overload with an error code reports failures without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy's destructor would remove the folder while the other object still relied on it.
  ScopedApplicationFolder(const ScopedApplicationFolder&) = delete;
  ScopedApplicationFolder& operator=(const ScopedApplicationFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path saved_;
  std::filesystem::path path_;
};

using ScopedDataFolder = ScopedApplicationFolder<&Application::PersistentDataPath, &Application::SetPersistentDataPath>;
using ScopedAssetsFolder = ScopedApplicationFolder<&Application::AssetsPath, &Application::SetAssetsPath>;

}  // namespace engine::testing
