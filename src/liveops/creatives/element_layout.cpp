/*
 * Converts layout entries between JSON and typed objects. ReadElementLayout looks up the entry's
 * "type" in the Readers table, whose functions build an ElementLayout of the matching value type,
 * and Write puts type, name and value back into JSON. Types outside the table become a
 * FallbackElementLayout, so an unknown type does not fail the layout.
 */
#include "liveops/creatives/element_layout.h"

#include "liveops/core/live_ops_time.h"

#include <functional>
#include <string_view>
#include <utility>

namespace Calmorren::LiveOps {
namespace {

// The way is picked at compile time: a type derived from ShopOffer is written through that base,
// another record by its own members, and a type without a record as {}. The ShopOffer test comes
// first because such a type could also count as a record.
template <class T>
Json WriteValue(const T& value) {
  if constexpr (std::is_base_of_v<ShopOffer, T>) {
    return Serialization::ToJson(static_cast<const ShopOffer&>(value), Serialization::NullValueHandling::Include);
  } else if constexpr (Serialization::JsonRecord<T>) {
    return Serialization::ToJson(value, Serialization::NullValueHandling::Include);
  } else {
    return Json::object();
  }
}

template <class T>
std::shared_ptr<T> ReadValue(const Json* json) {
  // Missing or null JSON gives a default value rather than a null pointer, which Write would
  // dereference.
  auto value = std::make_shared<T>();
  if (!json || json->is_null()) return value;
  if constexpr (std::is_base_of_v<ShopOffer, T>) {
    Serialization::FromJson(*json, static_cast<ShopOffer&>(*value));
  } else if constexpr (Serialization::JsonRecord<T>) {
    Serialization::FromJson(*json, *value);
  }
  return value;
}

using Reader = std::function<std::shared_ptr<IElementLayout>(std::string type, std::string name, const Json* value)>;

template <class T>
std::pair<std::string_view, Reader> Entry(std::string_view type) {
  return {type, [](std::string type, std::string name, const Json* value) -> std::shared_ptr<IElementLayout> {
            return std::make_shared<ElementLayout<T>>(std::move(type), std::move(name), ReadValue<T>(value));
          }};
}

const std::vector<std::pair<std::string_view, Reader>>& Readers() {
  static const std::vector<std::pair<std::string_view, Reader>> readers{
      Entry<TextLayoutValue>("text"),
      Entry<TextLocalisedLayoutValue>("text_localised"),
      Entry<OfferContainerLayoutValue>("offer_container"),
      Entry<AppLinkButtonLayoutValue>("app_link_button"),
      Entry<PiggyOfferContainerLayoutValue>("piggy_offer_container"),
      Entry<PiggyBankContainerLayoutValue>("piggy_bank_container"),
      Entry<OptInPiggyBankContainerLayoutValue>("piggy_bank_opt_in_container"),
      Entry<CreativeCloseLayoutValue>("creative_close"),
      Entry<TimerLayoutValue>("timer"),
      Entry<PictureLayoutValue>("picture"),
      Entry<SequentialOffersLayoutValue>("offer_container_group"),
  };
  return readers;
}

}  // namespace

// Missing members, null members and non-objects look alike to the caller. The pointer leads into
// json and lasts no longer than it.
const Json* JsonMember(const Json& json, const char* name) {
  if (!json.is_object()) return nullptr;
  const auto found = json.find(name);
  return found == json.end() || found->is_null() ? nullptr : &*found;
}

DateTime TimerLayoutValue::TimeStamp() const {
  return timeStampUnix ? FromUnixSeconds(*timeStampUnix) : DateTime();
}

template <class T>
Json ElementLayout<T>::Write() const {
  return {{"type", type_}, {"internal_name", internalName_}, {"value", WriteValue(*value_)}};
}

std::shared_ptr<IElementLayout> ReadElementLayout(const Json& json) {
  if (!json.is_object()) Serialization::ThrowJsonTypeError("an object", json);
  std::string type;
  // A missing or non-string type stays empty, matches no reader and ends in the fallback.
  if (const Json* member = JsonMember(json, "type"); member && member->is_string()) type = member->get<std::string>();
  for (const auto& [name, read] : Readers()) {
    if (name != type) continue;
    std::string internalName;
    if (const Json* member = JsonMember(json, "internal_name")) Serialization::FromJson(*member, internalName);
    // An entry of just {"type": "timer"} gives a timer layout with an empty name and a default
    // value.
    return read(std::move(type), std::move(internalName), JsonMember(json, "value"));
  }
  // Only the type text is handed on: an entry of type "banner" loses its name and value here.
  return std::make_shared<FallbackElementLayout>(std::move(type));
}

// Write is defined in this source file, so code elsewhere links against these instantiations. A
// new value type needs a line here and one in Readers.
template class ElementLayout<TextLayoutValue>;
template class ElementLayout<TextLocalisedLayoutValue>;
template class ElementLayout<OfferContainerLayoutValue>;
template class ElementLayout<AppLinkButtonLayoutValue>;
template class ElementLayout<PiggyOfferContainerLayoutValue>;
template class ElementLayout<PiggyBankContainerLayoutValue>;
template class ElementLayout<OptInPiggyBankContainerLayoutValue>;
template class ElementLayout<CreativeCloseLayoutValue>;
template class ElementLayout<TimerLayoutValue>;
template class ElementLayout<PictureLayoutValue>;
template class ElementLayout<SequentialOffersLayoutValue>;

}  // namespace Calmorren::LiveOps
