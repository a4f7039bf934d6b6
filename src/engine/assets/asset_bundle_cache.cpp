/*
 * Stores bundles as files in one folder and guards them by content hash in both directions. Store
 * hashes the bytes before writing, then deletes the name's other versions; Load repeats the size
 * and hash checks and deletes a file that fails. Both find the file through PathOf, which rebuilds
 * its path from name and hash, so no index is kept beside the folder.
 */
#include "engine/assets/asset_bundle_cache.h"

#include <algorithm>
#include <system_error>

#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".bundle";

// The dash ends a fixed-length part, so the prefix singles out the versions of one name: 32
// digits, "-", 32 digits of content hash and ".bundle" make 72 characters.
std::string NamePrefix(std::string_view name) { return crypto::Sha256HexLower(name).substr(0, 32) + "-"; }

}  // namespace

std::filesystem::path AssetBundleCache::PathOf(std::string_view name, const Hash128& hash) const {
  return folder_ / (NamePrefix(name) + hash.ToString() + std::string(kExtension));
}

// Tests for presence only; the content is not checked until Load, which can still return null
// after a true here.
bool AssetBundleCache::IsCached(std::string_view name, const Hash128& hash) const {
  std::error_code error;
  return std::filesystem::is_regular_file(PathOf(name, hash), error);
}

std::shared_ptr<const AssetBundle> AssetBundleCache::Load(std::string_view name, const Hash128& hash) const {
  const std::filesystem::path path = PathOf(name, hash);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::string problem;
  try {
    // The size is tested before reading, so an oversized file never gets into memory. This
    // throwing overload sits inside the try, so a failed size query also ends in removal.
    if (std::filesystem::file_size(path) > AssetBundle::kMaxBytes)
      throw AssetBundleFormatError("larger than the limit");
    std::string bytes = ReadWholeFile(path);
    if (Hash128::Of(bytes) != hash) throw AssetBundleFormatError("content does not match hash " + hash.ToString());
    return AssetBundle::Open(std::move(bytes));
  } catch (const std::exception& failure) {
    problem = failure.what();
  }
  Log::Warning("Cached asset bundle " + std::string(name) + " removed: " + problem);
  RemoveFile(path);
  return nullptr;
}

bool AssetBundleCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes) const {
  if (Hash128::Of(bytes) != hash) return false;
  const std::filesystem::path path = PathOf(name, hash);
  WriteFileAtomically(path, bytes);
  // Old versions go only after the new file is written: a write that throws leaves them in place.
  const std::string prefix = NamePrefix(name);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string file = entry.path().filename().string();
    if (entry.path() != path && file.starts_with(prefix) && file.ends_with(kExtension)) RemoveFile(entry.path());
  }
  return true;
}

// An empty `kept` deletes every file with the bundle extension; other files stay. A folder that
// cannot be opened gives 0.
std::size_t AssetBundleCache::RemoveAllExcept(const std::vector<Entry>& kept) const {
  std::vector<std::filesystem::path> keptPaths;
  for (const Entry& entry : kept) keptPaths.push_back(PathOf(entry.name, entry.hash));
  std::vector<std::filesystem::path> unused;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::filesystem::path& path = entry.path();
    if (path.filename().string().ends_with(kExtension) &&
        std::find(keptPaths.begin(), keptPaths.end(), path) == keptPaths.end())
      unused.push_back(path);
  }
  // Counts only the files RemoveFile reports as deleted, so the result can be lower than the
  // number of unused files.
  std::size_t removed = 0;
  for (const auto& path : unused) removed += RemoveFile(path) ? 1 : 0;
  return removed;
}

}  // namespace engine
