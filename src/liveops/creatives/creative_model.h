#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture_2d.h"
#include "foundation/json_codec.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

using Serialization::Json;

enum class ManifestCreativeType : std::int32_t {
  None = 0,
  Offer = 1,
  Piggy = 2,
  PiggyIcon = 3,
  Generic = 4,
  CreativeIcon = 5,
  ShopCreative = 6,
  QuitOffer = 7,
  SequentialOffer = 8,
};
// The wire text's type; None for a text that is none of the known ones.
ManifestCreativeType CreativeTypeFromText(std::string_view text);

// One layout entry: the element of the popup it fills (by internal name)
// and its value as sent. Entries of an unknown type keep no internal name,
// so they fill nothing. Picture entries get their texture before the
// popup is built.
struct ElementLayout {
  std::string Type;
  std::optional<std::string> InternalName;
  Json Value;
  std::shared_ptr<engine::Texture2D> PictureTexture;

  [[nodiscard]] bool IsPicture() const { return Type == "picture"; }
  // A picture entry's "url"; nullopt for other entries or none.
  [[nodiscard]] std::optional<std::string> PictureUrl() const;
};

// A server-sent popup.
struct CreativeModel {
  std::int32_t Id = 0;
  std::string InstanceId;
  std::uint32_t VariantId = 0;
  std::string ConfigRef;
  std::string InternalName;  // the template's name in the bundle
  ManifestCreativeType CreativeType = ManifestCreativeType::None;
  DownloadFileModel DownloadFileModel;
  std::optional<std::vector<ElementLayout>> Layout;

  // Throws std::exception when a listed member has the wrong kind.
  static std::shared_ptr<CreativeModel> Read(const Json& json);
  // The first entry filling `internalName`.
  [[nodiscard]] ElementLayout* FindLayout(std::string_view internalName);
};

}  // namespace Calmorren::LiveOps
