/*
 * Maps asset names to files under a root folder and reads them whole. FindAssetFile passes each
 * name through JoinAssetPath before looking at the disk, and failures come back as nullopt.
 */
#include "engine/assets/asset_files.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> JoinAssetPath(const std::filesystem::path& root, std::string_view relative) {
  const std::filesystem::path rel(relative);
  // Joining a path that has its own root could replace `root` altogether. On Windows "C:x" has a
  // root name without being absolute, hence the separate tests.
  if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return root / rel;
}

std::optional<std::filesystem::path> FindAssetFile(const std::filesystem::path& root, std::string_view name) {
  const auto path = JoinAssetPath(root, name);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (std::filesystem::is_regular_file(*path, ec)) return path;
  const auto folder = path->parent_path();
  const auto stem = path->filename();
  std::vector<std::filesystem::path> matches;
  // Only the last extension is dropped: "menu" finds "menu.json" but not "menu.v2.json", whose
  // stem is "menu.v2".
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().stem() == stem) matches.push_back(it->path());
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified, so the smallest path is taken to give the same choice on each
  // run.
  return *std::min_element(matches.begin(), matches.end());
}

std::optional<std::vector<std::uint8_t>> ReadAssetFile(const std::filesystem::path& file) {
  // Opening at the end makes tellg give the file size. An empty file yields an empty vector, not
  // nullopt.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // One read of the whole file: a byte at a time through stream iterators
  // was most of a start-up's file reading.
  const std::streamoff size = in.tellg();
  if (size < 0 || !in.seekg(0)) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

}  // namespace engine
