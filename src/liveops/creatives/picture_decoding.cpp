/*
 * Turns picture bytes into a texture, reading the declared size first so that an oversized picture
 * is refused before memory is spent on its pixels.
 */
#include "liveops/creatives/picture_decoding.h"

#include <fmt/format.h>

#include <span>

#include "engine/assets/asset_bundle.h"
#include "engine/render/image_size.h"

namespace Calmorren::LiveOps {

std::shared_ptr<engine::Texture2D> DecodeCreativePicture(std::string_view bytes, const std::string& source,
                                                         Logging::ILogger<>& logger) {
  const std::span picture(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // When no size can be read the bytes still go on to the decoder, whose failure is then logged
  // below as no picture.
  if (const auto size = engine::ReadImageSize(picture); size && !engine::AssetBundle::FitsPictureBound(picture)) {
    Write(logger.Warning(), fmt::format("Picture refused: {} declares {}x{}, more than {} on a side", source,
                                        size->width, size->height, engine::AssetBundle::kMaxPictureSide));
    return nullptr;
  }
  auto texture = engine::Texture2D::Decode(picture);
  if (!texture) Write(logger.Error(), "Picture data is no picture: " + source);
  return texture;
}

}  // namespace Calmorren::LiveOps
