/*
 * Points the application at a fresh temporary assets folder for one test, lets the test write
 * files into it, then restores the old path and deletes the folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/runtime/application.h"

namespace engine {

// A throw-away assets folder made the application's while it lives.
class AssetsTestFolder {
 public:
  AssetsTestFolder()
      : root_(std::filesystem::temp_directory_path() / ("glimo-assets-" + std::to_string(std::random_device{}()))),
        previous_(Application::AssetsPath()) {
    std::filesystem::create_directories(root_);
    Application::SetAssetsPath(root_);
  }
  ~AssetsTestFolder() {
    // The old path returns first, so the application does not point at a deleted folder. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    Application::SetAssetsPath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would delete the folder twice.
  AssetsTestFolder(const AssetsTestFolder&) = delete;
  AssetsTestFolder& operator=(const AssetsTestFolder&) = delete;

  void Write(std::string_view relative, std::string_view contents) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the contents can be read right
    // away.
    std::ofstream(path, std::ios::binary) << contents;
  }
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace engine
