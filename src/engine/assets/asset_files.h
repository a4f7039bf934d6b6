#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// `relative` under `root`, or nullopt when it would leave the root
// (absolute paths, ".." parts): asset names may come from remote data.
[[nodiscard]] std::optional<std::filesystem::path> JoinAssetPath(const std::filesystem::path& root,
                                                                 std::string_view relative);
// The file `name` names under `root`: the exact file, else the one whose
// name without extension matches (first in name order). Nullopt when none.
[[nodiscard]] std::optional<std::filesystem::path> FindAssetFile(const std::filesystem::path& root,
                                                                 std::string_view name);
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadAssetFile(const std::filesystem::path& file);

}  // namespace engine
