#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/json_codec.h"
#include "foundation/lifecycle/system_date_time_provider.h"

namespace Calmorren::Purchasing {

// When the item-image cache starts evicting.
class ShopItemTextureCacheConfig {
 public:
  ShopItemTextureCacheConfig() = default;
  ShopItemTextureCacheConfig(std::int32_t maxTextureCount, std::int32_t maxDiskSizeMb,
                             std::int32_t evictAfterDaysUnused)
      : _maxTextureCount(maxTextureCount), _maxDiskSizeMb(maxDiskSizeMb), _evictAfterDaysUnused(evictAfterDaysUnused) {}

  [[nodiscard]] std::int32_t MaxTextureCount() const { return _maxTextureCount; }
  [[nodiscard]] std::int32_t MaxDiskSizeMb() const { return _maxDiskSizeMb; }
  [[nodiscard]] std::int32_t EvictAfterDaysUnused() const { return _evictAfterDaysUnused; }

 private:
  std::int32_t _maxTextureCount = 30;
  std::int32_t _maxDiskSizeMb = 30;
  std::int32_t _evictAfterDaysUnused = 30;
};

struct ShopItemTextureCacheEntry {
  std::string _url;
  std::string _fileName;
  std::int64_t _fileSizeBytes = 0;
  std::int64_t _lastAccessUtcTicks = 0;
  bool operator==(const ShopItemTextureCacheEntry&) const = default;
  GLIMO_JSON_RECORD(ShopItemTextureCacheEntry, GLIMO_JSON_FIELD(_url), GLIMO_JSON_FIELD(_fileName),
                    GLIMO_JSON_FIELD(_fileSizeBytes), GLIMO_JSON_FIELD(_lastAccessUtcTicks))
};

// "Purchasing/AssetsCacheIndex.json".
struct ShopItemTextureCacheIndex {
  std::vector<ShopItemTextureCacheEntry> _entries;
  GLIMO_JSON_RECORD(ShopItemTextureCacheIndex, GLIMO_JSON_FIELD(_entries))
};

class IShopItemTextureCache {
 public:
  virtual ~IShopItemTextureCache() = default;
  // Null when the address is not cached (or its file is gone).
  virtual std::shared_ptr<engine::Texture2D> GetShopItemTexture(const std::string& url) = 0;
  // True when the picture was new and has been written.
  virtual bool Add(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) = 0;
};

// Item pictures in memory and as "<sha-256 of the address>.png" files in the
// purchasing folder, with an index of each file's size and last use. Past
// its limits it evicts the pictures unused the longest, but only those
// unused for longer than the configured days. The index is written at most
// once every kIndexSaveDelaySeconds however many pictures were touched or
// added meanwhile (a prefetch or a shop screen touches every picture of the
// catalogue), and on destruction; a write lost to a crash costs only last
// uses and entries whose files a later add writes again.
class ShopItemTextureCache final : public IShopItemTextureCache {
 public:
  using IndexSource = Data::IMutableDataSource<ShopItemTextureCacheIndex>;
  static constexpr const char* kEvictionWarning = "Texture cache eviction triggered. ";
  static constexpr double kIndexSaveDelaySeconds = 1;

  // No index source: the index file in the purchasing folder.
  explicit ShopItemTextureCache(std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider,
                                ShopItemTextureCacheConfig config = {}, std::shared_ptr<IndexSource> index = nullptr);
  ~ShopItemTextureCache() override;
  ShopItemTextureCache(const ShopItemTextureCache&) = delete;
  ShopItemTextureCache& operator=(const ShopItemTextureCache&) = delete;

  std::shared_ptr<engine::Texture2D> GetShopItemTexture(const std::string& url) override;
  bool Add(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) override;

  // 64 lower-case hex digits of the SHA-256 of the address's UTF-8 bytes.
  static std::string HashUrl(const std::string& url);
  [[nodiscard]] const std::filesystem::path& RootPath() const { return _rootPath; }

 private:
  void LoadIndex();
  void SaveIndex();
  // Saves after kIndexSaveDelaySeconds, once for every change made until then.
  void SaveIndexSoon();
  engine::Task<> SaveIndexLater();
  void Touch(const std::string& url);
  void EvictIfNeeded();
  void DeleteEntry(const ShopItemTextureCacheEntry& entry);
  [[nodiscard]] std::int64_t NowTicks() const;

  std::map<std::string, std::shared_ptr<engine::Texture2D>> _memoryCache;
  std::map<std::string, ShopItemTextureCacheEntry> _index;
  ShopItemTextureCacheConfig _config;
  std::shared_ptr<DateTimeProvider::IDateTimeProvider> _dateTimeProvider;
  std::filesystem::path _rootPath;
  std::shared_ptr<IndexSource> _assetsCacheIndexDataSource;
  bool saveScheduled_ = false;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::Purchasing
