#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/creatives/element_layout.h"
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

// A server-sent popup.
struct CreativeModel {
  std::int32_t Id = 0;
  std::string InstanceId;
  std::uint32_t VariantId = 0;
  std::string ConfigRef;
  std::string InternalName;  // the template's name in the bundle
  ManifestCreativeType CreativeType = ManifestCreativeType::None;
  DownloadFileModel DownloadFileModel;
  std::optional<::Calmorren::LiveOps::Layout> Layout;
  // The store products the layout's real-money offer containers can be
  // bought with, each once in the order first met; none without a layout.
  // Derived when read, never written.
  std::optional<std::vector<std::string>> StoreProductIds;
  Json Record;  // the JSON it was read from, as the creatives cache keeps it

  // Throws std::exception when a listed member has the wrong kind.
  static std::shared_ptr<CreativeModel> Read(const Json& json);
  // The first entry filling `internalName` (exact match); null for none.
  [[nodiscard]] std::shared_ptr<IElementLayout> FindLayout(std::string_view internalName) const;
};

}  // namespace Calmorren::LiveOps
