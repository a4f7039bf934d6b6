#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "foundation/downloader/i_file_downloader.h"

namespace Calmorren::FileDownloader {

// Images from the cache. The downloader must outlive the tasks.
struct FileDownloaderExtensions {
  // A clamped texture of the file's PNG or JPEG image (kept on the GPU
  // only); null when the download gave no path. Undecodable bytes leave the
  // 2 by 2 placeholder texture.
  static engine::Task<std::shared_ptr<engine::Texture2D>> DownloadTexture(IFileDownloader& fileDownloader,
                                                                          std::string url,
                                                                          ProgressCallback progressCallback);
  // A sprite over the whole texture, pivot at the bottom-left, 100 pixels
  // per unit; null without a texture.
  static engine::Task<std::shared_ptr<engine::Sprite>> DownloadSprite(IFileDownloader& fileDownloader, std::string url,
                                                                      ProgressCallback progressCallback);
};

}  // namespace Calmorren::FileDownloader
