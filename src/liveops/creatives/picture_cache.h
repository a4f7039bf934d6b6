#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/texture_2d.h"
#include "foundation/logger_factory.h"
#include "liveops/creatives/picture_data_cache.h"

namespace Calmorren::LiveOps {

class IPictureCache {
 public:
  virtual ~IPictureCache() = default;
  virtual std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& url) = 0;
  virtual void CacheTexture(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) = 0;
};

// Pictures as PNG files in one folder, each named by a hash of its whole
// URL, so no server text becomes a path and different pictures never share
// a file. At most kMaxPictures are kept: storing one removes the least
// recently written beyond that.
class LiveOpsPictureCache final : public IPictureCache {
 public:
  static constexpr std::size_t kMaxPictures = 128;

  LiveOpsPictureCache(std::filesystem::path folder, Logging::ILoggerFactory& loggerFactory);

  std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& url) override;
  // Failures to write are logged; the texture stays usable.
  void CacheTexture(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) override;
  [[nodiscard]] std::filesystem::path PathOf(const std::string& url) const;

 private:
  [[nodiscard]] PictureDataCache DataCacheOf(const std::string& url) const;
  void Prune() const;

  std::filesystem::path folder_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
