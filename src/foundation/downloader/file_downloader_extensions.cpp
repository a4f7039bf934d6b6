/*
 * Turns a downloaded image file into a texture, and that texture into a sprite. Failure to get a
 * file travels up as null, whereas a file that cannot be decoded still yields a usable object.
 */
#include "foundation/downloader/file_downloader_extensions.h"

#include <span>

#include "engine/prefs/atomic_file.h"

namespace Calmorren::FileDownloader {

engine::Task<std::shared_ptr<engine::Texture2D>> FileDownloaderExtensions::DownloadTexture(
    IFileDownloader& fileDownloader, std::string url, ProgressCallback progressCallback) {
  const std::optional<std::string> path = co_await fileDownloader.Download(std::move(url), std::move(progressCallback));
  if (!path || path->empty()) co_return nullptr;
  const std::string bytes = engine::ReadWholeFile(*path);
  auto texture = engine::Texture2D::Decode(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
      /*keep_readable=*/false);
  // Null is thus left to mean that there was no file.
  if (!texture) texture = engine::Texture2D::Create(2, 2);
  texture->set_wrapMode(engine::TextureWrapMode::Clamp);
  co_return texture;
}

engine::Task<std::shared_ptr<engine::Sprite>> FileDownloaderExtensions::DownloadSprite(
    IFileDownloader& fileDownloader, std::string url, ProgressCallback progressCallback) {
  const auto texture = co_await DownloadTexture(fileDownloader, std::move(url), std::move(progressCallback));
  if (!texture) co_return nullptr;
  // The rectangle follows the actual texture size: at 100 pixels per unit, 200 by 100 pixels make
  // a sprite of 2 by 1 units, and the placeholder one of 0.02 by 0.02.
  const engine::Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  co_return engine::Sprite::Create(texture, rect, engine::Vector2{0, 0}, 100.0f);
}

}  // namespace Calmorren::FileDownloader
