#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/resource_location.h"

namespace level {

// The level assets shipped in `folder` (relative to the assets root), each
// "Level_<n>.asset" under the label "Level", in level-number order. Files
// whose names do not follow the pattern are left out.
std::shared_ptr<engine::ResourceLocator> LevelAssetLocator(const std::filesystem::path& assetsRoot,
                                                           const std::string& folder = "Levels");

}  // namespace level
