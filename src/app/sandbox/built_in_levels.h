#pragma once

#include <filesystem>

namespace sandbox {

// The folder of the level assets shipped as "Levels/Level_<n>.asset"
// under the assets folder; they are read through BuiltInLevelCatalogue.
class BuiltInLevels {
 public:
  explicit BuiltInLevels(std::filesystem::path folder = DefaultFolder());

  [[nodiscard]] static std::filesystem::path DefaultFolder();
  // Levels 1 to Count() exist (the first missing number ends the set).
  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] std::filesystem::path PathOf(int number) const;
  [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

}  // namespace sandbox
