#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture_2d.h"
#include "foundation/logger_factory.h"

namespace Calmorren::LiveOps {

// The texture of a creative's picture; null, with one line naming
// `source`, when the bytes are no PNG or JPEG or their header declares more
// than a bundle's own pictures may have on a side
// (engine::AssetBundle::kMaxPictureSide), which is refused before decoding.
[[nodiscard]] std::shared_ptr<engine::Texture2D> DecodeCreativePicture(std::string_view bytes,
                                                                       const std::string& source,
                                                                       Logging::ILogger<>& logger);

}  // namespace Calmorren::LiveOps
