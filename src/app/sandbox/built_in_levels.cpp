/*
 * Finds how many level files are present by probing numbers upward from 1.
 */
#include "app/sandbox/built_in_levels.h"

#include "engine/runtime/application.h"

namespace sandbox {

// With levels 1, 2 and 4 on disk, the probe for 3 fails and count_ stays at 2.
BuiltInLevels::BuiltInLevels(std::filesystem::path folder) : folder_(std::move(folder)) {
  while (std::filesystem::is_regular_file(PathOf(count_ + 1))) ++count_;
}

std::filesystem::path BuiltInLevels::DefaultFolder() { return engine::Application::AssetsPath() / "Levels"; }

std::filesystem::path BuiltInLevels::PathOf(int number) const {
  return folder_ / ("Level_" + std::to_string(number) + ".asset");
}

}  // namespace sandbox
