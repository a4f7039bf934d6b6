#pragma once

#include <cstdint>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

// The kind of a popup element, as the authoring tools and the interaction
// handlers name it.
enum class ElementTypeManifest : std::int32_t {
  Text = 0,
  Container = 1,
  Button = 2,
  OfferContainer = 3,
  AppLinkButton = 4,
  PiggyOfferContainer = 5,
  PiggyBankContainer = 6,
  Timer = 7,
  TextLocalised = 8,
  CreativeClose = 9,
  CreativeIconButton = 10,
  Picture = 11,
  SequentialOffers = 12,
};
GLIMO_JSON_ENUM_NAMES(ElementTypeManifest, {ElementTypeManifest::Text, "text"},
                      {ElementTypeManifest::Container, "container"}, {ElementTypeManifest::Button, "button"},
                      {ElementTypeManifest::OfferContainer, "offer_container"},
                      {ElementTypeManifest::AppLinkButton, "app_link_button"},
                      {ElementTypeManifest::PiggyOfferContainer, "piggy_offer_container"},
                      {ElementTypeManifest::PiggyBankContainer, "piggy_bank_container"},
                      {ElementTypeManifest::Timer, "timer"}, {ElementTypeManifest::TextLocalised, "text_localised"},
                      {ElementTypeManifest::CreativeClose, "creative_close"},
                      {ElementTypeManifest::CreativeIconButton, "creative_icon_button"},
                      {ElementTypeManifest::Picture, "picture"},
                      {ElementTypeManifest::SequentialOffers, "offer_container_group"})

// What the authoring tools learn of one element; a container lists its
// elements in `Components`.
struct BaseElementManifest {
  std::string InternalName;
  std::string Description;
  ElementTypeManifest Type = ElementTypeManifest::Text;
  std::vector<BaseElementManifest> Components;  // written for containers only
};

// "internal_name", "description", "type" and, for a container, "components".
Serialization::Json WriteElementManifests(const std::vector<BaseElementManifest>& manifests);

}  // namespace Calmorren::LiveOps
