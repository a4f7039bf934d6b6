/*
 * Keeps shop pictures by address in two layers: textures in memory, and PNG files on disk
 * described by an index of file name, size and last access. A lookup tries memory, then the
 * indexed file, whose texture it keeps in memory. An add writes the file, indexes it and then
 * evicts old entries if a limit is exceeded. Index changes are gathered into one delayed save, and
 * the destructor writes a save that is still waiting.
 */
#include "shop/purchasing/shop_item_texture_cache.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/persistent_data_source.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {
namespace {

constexpr std::int64_t kBytesPerMb = 1'048'576;

std::shared_ptr<engine::Texture2D> DecodePng(const std::string& bytes) {
  return engine::Texture2D::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace

ShopItemTextureCache::ShopItemTextureCache(std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider,
                                           ShopItemTextureCacheConfig config, std::shared_ptr<IndexSource> index)
    : _config(config),
      _dateTimeProvider(std::move(dateTimeProvider)),
      _rootPath(Data::PersistentPath(PurchasingConstants::Folder)),
      _assetsCacheIndexDataSource(index ? std::move(index)
                                        : std::make_shared<Data::PersistentDataSource<ShopItemTextureCacheIndex>>(
                                              PurchasingConstants::AssetsCacheIndexPath, ShopItemTextureCacheIndex{})) {
  std::error_code ignored;
  // A failure here does not stop construction; a picture that cannot be written is reported by
  // Add.
  std::filesystem::create_directories(_rootPath, ignored);
  LoadIndex();
}

ShopItemTextureCache::~ShopItemTextureCache() {
  // Cancelled first, so that the delayed save does not go on to use a destroyed cache; the waiting
  // changes are then written here.
  disposed_.Cancel();
  if (saveScheduled_) SaveIndex();
}

// The hash turns an address of any length into 64 hex digits, which are valid in a file name where
// the address itself may not be.
std::string ShopItemTextureCache::HashUrl(const std::string& url) { return engine::crypto::Sha256HexLower(url); }

std::int64_t ShopItemTextureCache::NowTicks() const { return _dateTimeProvider->UtcNow().Ticks(); }

void ShopItemTextureCache::LoadIndex() {
  const auto loaded = _assetsCacheIndexDataSource->Load();
  _index.clear();
  if (loaded.IsError() || !loaded.Result) return;
  // If the record lists an address twice, the later entry wins.
  for (const ShopItemTextureCacheEntry& entry : loaded.Result->_entries) _index.insert_or_assign(entry._url, entry);
}

void ShopItemTextureCache::SaveIndex() {
  // Cleared on every save, so a delayed save still waiting finds nothing to do unless another
  // change has set the flag again.
  saveScheduled_ = false;
  ShopItemTextureCacheIndex record;
  record._entries.reserve(_index.size());
  for (const auto& [url, entry] : _index) record._entries.push_back(entry);
  Data::LogIfSaveFailed(_assetsCacheIndexDataSource->Save(record), PurchasingConstants::AssetsCacheIndexPath);
}

void ShopItemTextureCache::SaveIndexSoon() {
  // The waiting save writes the index as it stands when it runs, so it covers this change too.
  if (saveScheduled_) return;
  // Without a player loop there is nothing to drive the delay, so the index is written at once.
  if (engine::PlayerLoop::TryCurrent() == nullptr) {
    SaveIndex();
    return;
  }
  saveScheduled_ = true;
  SaveIndexLater().Forget();
}

engine::Task<> ShopItemTextureCache::SaveIndexLater() {
  // Cancelled with the cache, whose destructor saves instead.
  co_await engine::Delay(kIndexSaveDelaySeconds, engine::DelayType::Unscaled, disposed_.Token());
  if (saveScheduled_) SaveIndex();
}

void ShopItemTextureCache::Touch(const std::string& url) {
  const auto entry = _index.find(url);
  if (entry == _index.end()) return;
  entry->second._lastAccessUtcTicks = NowTicks();
  SaveIndexSoon();
}

std::shared_ptr<engine::Texture2D> ShopItemTextureCache::GetShopItemTexture(const std::string& url) {
  if (const auto cached = _memoryCache.find(url); cached != _memoryCache.end()) {
    // A memory hit counts as a use as well; otherwise a picture shown often would look unused and
    // be evicted.
    Touch(url);
    return cached->second;
  }
  const auto entry = _index.find(url);
  if (entry == _index.end()) return nullptr;
  const std::filesystem::path file = _rootPath / entry->second._fileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    // Add refuses an indexed address, so the entry must go before the picture can be stored again.
    _index.erase(entry);
    return nullptr;
  }
  std::shared_ptr<engine::Texture2D> texture;
  try {
    texture = DecodePng(engine::ReadWholeFile(file));
  } catch (const std::filesystem::filesystem_error&) {
  }
  // A file that cannot be read as a picture is as good as gone.
  if (!texture) {
    _index.erase(entry);
    return nullptr;
  }
  _memoryCache.insert_or_assign(url, texture);
  Touch(url);
  return texture;
}

bool ShopItemTextureCache::Add(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
  if (_index.contains(url)) return false;
  const std::string fileName = HashUrl(url) + ".png";
  const std::vector<std::uint8_t> png = texture->EncodeToPNG();
  try {
    engine::WriteFileAtomically(_rootPath / fileName,
                                std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::filesystem::filesystem_error& failure) {
    // Not indexed, so a later add of the address tries again.
    engine::Log::Warning(fmt::format("Could not cache the picture of {}: {}", url, failure.what()));
    return false;
  }
  _index.insert_or_assign(url, ShopItemTextureCacheEntry{url, fileName, static_cast<std::int64_t>(png.size()),
                                                         NowTicks()});
  // The caller's own texture is shared, not copied, so the next lookup returns the same object
  // without decoding the file.
  _memoryCache.insert_or_assign(url, texture);
  SaveIndexSoon();
  EvictIfNeeded();
  return true;
}

// Deletes the longest unused entries until both limits hold, but only those past the unused age.
// With a limit of 100 pictures, 103 indexed and 2 old enough, both go and 101 stay.
void ShopItemTextureCache::EvictIfNeeded() {
  std::int64_t total = 0;
  for (const auto& [url, entry] : _index) total += entry._fileSizeBytes;
  // A negative limit counts as 0; cast directly to an unsigned type it would become a huge one.
  const auto maxCount = static_cast<std::size_t>(std::max(_config.MaxTextureCount(), 0));
  // Multiplied in 64 bits: 2048 MB is 2,147,483,648 bytes, one more than a signed 32-bit integer
  // holds.
  const std::int64_t maxBytes = std::int64_t{_config.MaxDiskSizeMb()} * kBytesPerMb;
  const auto withinLimits = [&] { return _index.size() <= maxCount && total <= maxBytes; };
  if (withinLimits()) return;
  engine::Log::Warning(std::string(kEvictionWarning) +
                       fmt::format("Count={0}, Size={1}Mb", _index.size(), total / kBytesPerMb));

  const std::int64_t cutOff =
      NowTicks() - std::chrono::duration_cast<TimeSpan>(std::chrono::days(_config.EvictAfterDaysUnused())).count();
  // Copies, because DeleteEntry erases from _index, which would leave references into it dangling.
  std::vector<ShopItemTextureCacheEntry> candidates;
  for (const auto& [url, entry] : _index)
    if (entry._lastAccessUtcTicks < cutOff) candidates.push_back(entry);
  std::ranges::stable_sort(candidates, {}, &ShopItemTextureCacheEntry::_lastAccessUtcTicks);
  for (const ShopItemTextureCacheEntry& candidate : candidates) {
    DeleteEntry(candidate);
    // withinLimits captures total by reference, so it must be lowered here for the check below to
    // see the deletion.
    total -= candidate._fileSizeBytes;
    if (withinLimits()) break;
  }
  SaveIndexSoon();
}

// The entry must not refer into _index: its _url is still read after the index element is erased.
void ShopItemTextureCache::DeleteEntry(const ShopItemTextureCacheEntry& entry) {
  std::error_code ignored;
  std::filesystem::remove(_rootPath / entry._fileName, ignored);
  _index.erase(entry._url);
  if (const auto cached = _memoryCache.find(entry._url); cached != _memoryCache.end()) {
    cached->second->Destroy();
    _memoryCache.erase(cached);
  }
}

}  // namespace Calmorren::Purchasing
