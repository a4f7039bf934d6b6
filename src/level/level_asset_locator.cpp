/*
 * Scans a folder for level files and builds a resource locator that lists them by level number.
 * The number parsed from a file name serves only for filtering and sorting; each location is keyed
 * by its path and carries the type and label of LevelAsset.
 */
#include "level/level_asset_locator.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/asset_codec.h"
#include "level/level_asset.h"

namespace level {
namespace {

// The level number of "Level_<n>.asset", if the name is one.
std::optional<int> LevelNumberOf(std::string_view name) {
  constexpr std::string_view prefix = "Level_";
  constexpr std::string_view suffix = ".asset";
  // The prefix ends in '_' and the suffix starts with '.', so the two cannot overlap and the
  // length computed below cannot wrap. "Level_.asset" passes here with no digits and is refused by
  // from_chars.
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole middle part must be consumed: "Level_12b.asset" stops at 'b' and is refused, as is a
  // number too large for int.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

std::shared_ptr<engine::ResourceLocator> LevelAssetLocator(const std::filesystem::path& assetsRoot,
                                                           const std::string& folder) {
  std::vector<std::pair<int, std::string>> found;
  std::error_code error;
  // With the error_code overload a missing folder yields no entries instead of throwing, so the
  // locator comes back empty.
  for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / folder, error)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (const auto number = LevelNumberOf(name)) found.emplace_back(*number, name);
  }
  // Directory order is unspecified. Sorting on the parsed number puts Level_2 before Level_10,
  // which sorting by name would reverse; equal numbers, such as 1 and 01, fall back to the name.
  std::sort(found.begin(), found.end());
  auto locator = std::make_shared<engine::ResourceLocator>("BuiltInLevels");
  for (const auto& [number, name] : found) {
    const std::string path = folder + "/" + name;
    locator->Add(engine::ResourceLocation{
        path, path, std::string(engine::AssetCodec<LevelAsset>::kType), {std::string(LevelAsset::kLabel)}});
  }
  return locator;
}

}  // namespace level
