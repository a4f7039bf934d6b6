/*
 * Reads one creative's JSON into a CreativeModel and finds layout entries by name. Plain members
 * pass through a private record that the JSON codec fills, while the type, the layout and the
 * store products drawn from it are read by hand, with their own rules for missing values. The
 * codec step comes first, so a wrong member throws before a model is made.
 */
#include "liveops/creatives/creative_model.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Calmorren::LiveOps {
namespace {

struct CreativeModelRecord {
  std::int32_t Id = 0;
  std::string InstanceId;
  std::uint32_t VariantId = 0;
  std::string ConfigRef;
  std::string InternalName;
  DownloadFileModel DownloadFileModel;
  GLIMO_JSON_RECORD(CreativeModelRecord, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(InstanceId, "instance_id"),
                    GLIMO_JSON_NAMED(VariantId, "variant_id"), GLIMO_JSON_NAMED(ConfigRef, "config_ref"),
                    GLIMO_JSON_NAMED(InternalName, "internal_name"), GLIMO_JSON_NAMED(DownloadFileModel, "file"))
};

constexpr std::array<std::pair<std::string_view, ManifestCreativeType>, 8> kCreativeTypes{{
    {"offer", ManifestCreativeType::Offer},
    {"piggy", ManifestCreativeType::Piggy},
    {"piggy_icon", ManifestCreativeType::PiggyIcon},
    {"generic", ManifestCreativeType::Generic},
    {"creative_icon", ManifestCreativeType::CreativeIcon},
    {"shop_creative", ManifestCreativeType::ShopCreative},
    {"quit_offer", ManifestCreativeType::QuitOffer},
    {"sequential_offer", ManifestCreativeType::SequentialOffer},
}};

}  // namespace

// The comparison is exact, case included: "piggy_icon" gives PiggyIcon, "Piggy" gives None.
ManifestCreativeType CreativeTypeFromText(std::string_view text) {
  for (const auto& [name, type] : kCreativeTypes)
    if (name == text) return type;
  return ManifestCreativeType::None;
}

std::shared_ptr<CreativeModel> CreativeModel::Read(const Json& json) {
  CreativeModelRecord record;
  Serialization::FromJson(json, record);
  auto model = std::make_shared<CreativeModel>();
  // The whole JSON is kept, so members that are not decoded here stay in Record.
  model->Record = json;
  model->Id = record.Id;
  model->InstanceId = std::move(record.InstanceId);
  model->VariantId = record.VariantId;
  model->ConfigRef = std::move(record.ConfigRef);
  model->InternalName = std::move(record.InternalName);
  model->DownloadFileModel = std::move(record.DownloadFileModel);
  // A type that is missing, null or not a string leaves None and does not fail the read.
  if (const Json* type = JsonMember(json, "type"); type && type->is_string())
    model->CreativeType = CreativeTypeFromText(type->get<std::string>());
  // Anything but an array leaves both optionals empty; an empty array sets both, with nothing in
  // them. An entry that is not an object makes ReadElementLayout throw, and the whole model fails
  // with it.
  if (const Json* layout = JsonMember(json, "layout"); layout && layout->is_array()) {
    model->Layout.emplace();
    for (const Json& entry : *layout) model->Layout->push_back(ReadElementLayout(entry));
    auto& ids = model->StoreProductIds.emplace();
    for (const auto& entry : *model->Layout)
      if (const auto* offer = LayoutAs<OfferContainerLayoutValue>(entry.get())) offer->Value().AddStoreProductIds(ids);
  }
  return model;
}

std::shared_ptr<IElementLayout> CreativeModel::FindLayout(std::string_view internalName) const {
  if (!Layout) return nullptr;
  const auto found = std::find_if(Layout->begin(), Layout->end(),
                                  [&](const auto& entry) { return entry && entry->InternalName() == internalName; });
  return found == Layout->end() ? nullptr : *found;
}

}  // namespace Calmorren::LiveOps
