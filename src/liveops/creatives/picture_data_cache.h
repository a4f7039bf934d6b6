#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture_2d.h"
#include "foundation/logger_factory.h"
#include "liveops/core/file_data_cache.h"

namespace Calmorren::LiveOps {

// One picture file of the pictures folder, as PNG. Made for one access.
class PictureDataCache final : public IDataCache<std::shared_ptr<engine::Texture2D>> {
 public:
  // Larger files are not read: they are no picture this client stored.
  static constexpr std::uintmax_t kMaxPictureBytes = std::uintmax_t{8} << 20;

  PictureDataCache(std::string pictureFileName, std::filesystem::path cacheDirectory,
                   std::shared_ptr<Logging::ILogger<>> logger);

  // None when there is no file; a file that does not decode is removed, so
  // the picture is downloaded again, and gives none.
  std::optional<std::shared_ptr<engine::Texture2D>> LoadData() override;
  // Writes the texture's PNG encoding over the file; a failure is logged.
  void CacheData(const std::optional<std::shared_ptr<engine::Texture2D>>& texture) override;

  [[nodiscard]] std::filesystem::path Path() const { return cacheDirectory_ / pictureFileName_; }

 private:
  std::string pictureFileName_;
  std::filesystem::path cacheDirectory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
