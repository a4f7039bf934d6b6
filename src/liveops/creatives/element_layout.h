#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture_2d.h"
#include "foundation/date_time.h"
#include "foundation/json_codec.h"
#include "liveops/api/shop_catalog.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

using Serialization::Json;

// The values of a creative's layout entries, by entry type. Each reads and
// writes only the members it lists.
struct TextLayoutValue {
  std::string Text;
  GLIMO_JSON_RECORD(TextLayoutValue, GLIMO_JSON_NAMED(Text, "text"))
};

struct TextLocalisedLayoutValue {
  std::string textKey;
  [[nodiscard]] const std::string& TextKey() const { return textKey; }
  GLIMO_JSON_RECORD(TextLocalisedLayoutValue, GLIMO_JSON_NAMED(textKey, "text_key"))
};

// An offer exactly as the catalogue sends one.
struct OfferContainerLayoutValue : ShopOffer {};
struct PiggyOfferContainerLayoutValue : OfferContainerLayoutValue {};

struct AppLinkButtonLayoutValue {
  std::string AppLink;
  GLIMO_JSON_RECORD(AppLinkButtonLayoutValue, GLIMO_JSON_NAMED(AppLink, "app_link"))
};

struct PiggyBankContainerLayoutValue {
  std::uint32_t AccumulatedAmount = 0;
  std::uint32_t MaxAmount = 0;
  std::uint32_t MinAmount = 0;
  GLIMO_JSON_RECORD(PiggyBankContainerLayoutValue, GLIMO_JSON_NAMED(AccumulatedAmount, "accumulated_amount"),
                    GLIMO_JSON_NAMED(MaxAmount, "max_amount"), GLIMO_JSON_NAMED(MinAmount, "min_break_amount"))
};

// Made in memory from a piggy bank's opt-in and one container entry's
// amounts; it has no JSON members.
struct OptInPiggyBankContainerLayoutValue {
  PiggyBankOptIn OptIn;
  PiggyBankContainerLayoutValue Amounts;
  // Opting in is still to be done.
  [[nodiscard]] bool OptInPending() const { return OptIn.required && !OptIn.optedIn; }
};

struct CreativeCloseLayoutValue {};

struct TimerLayoutValue {
  std::optional<std::int64_t> timeStampUnix;
  // The end as a UTC date-time; the zero date-time without "timer".
  [[nodiscard]] DateTime TimeStamp() const;
  GLIMO_JSON_RECORD(TimerLayoutValue, GLIMO_JSON_NAMED(timeStampUnix, "timer"))
};

struct PictureLayoutValue {
  std::string url;
  // Set before the popup is built; not written.
  std::shared_ptr<engine::Texture2D> PictureTexture;
  [[nodiscard]] const std::string& Url() const { return url; }
  GLIMO_JSON_RECORD(PictureLayoutValue, GLIMO_JSON_NAMED(url, "url"))
};

struct SequentialOffersLayoutValue {
  std::uint32_t currentPosition = 0;  // stamped when the reply is distributed
  std::vector<OfferContainerLayoutValue> offers;
  GLIMO_JSON_RECORD(SequentialOffersLayoutValue, GLIMO_JSON_NAMED(currentPosition, "current_position"),
                    GLIMO_JSON_NAMED(offers, "products"))
};

// One entry of a layout: the element it fills (by internal name) and its
// value.
class IElementLayout {
 public:
  virtual ~IElementLayout() = default;
  [[nodiscard]] virtual const std::string& Type() const = 0;
  [[nodiscard]] virtual const std::string& InternalName() const = 0;
  // The same type and value (shared, not copied) under another name.
  [[nodiscard]] virtual std::shared_ptr<IElementLayout> GetCopy(std::string internalName) const = 0;
  [[nodiscard]] virtual Json Write() const = 0;
};

template <class T>
class ElementLayout final : public IElementLayout {
 public:
  ElementLayout(std::string type, std::string internalName, std::shared_ptr<T> value)
      : type_(std::move(type)), internalName_(std::move(internalName)), value_(std::move(value)) {}

  [[nodiscard]] const std::string& Type() const override { return type_; }
  [[nodiscard]] const std::string& InternalName() const override { return internalName_; }
  [[nodiscard]] T& Value() const { return *value_; }
  [[nodiscard]] const std::shared_ptr<T>& ValuePointer() const { return value_; }
  [[nodiscard]] std::shared_ptr<IElementLayout> GetCopy(std::string internalName) const override {
    return std::make_shared<ElementLayout>(type_, std::move(internalName), value_);
  }
  [[nodiscard]] Json Write() const override;

 private:
  std::string type_;
  std::string internalName_;
  std::shared_ptr<T> value_;
};

// An entry of a type this client does not know: it keeps only its type and
// fills no element.
class FallbackElementLayout final : public IElementLayout {
 public:
  explicit FallbackElementLayout(std::string type, std::string internalName = {})
      : type_(std::move(type)), internalName_(std::move(internalName)) {}
  [[nodiscard]] const std::string& Type() const override { return type_; }
  [[nodiscard]] const std::string& InternalName() const override { return internalName_; }
  [[nodiscard]] std::shared_ptr<IElementLayout> GetCopy(std::string internalName) const override {
    return std::make_shared<FallbackElementLayout>(type_, std::move(internalName));
  }
  [[nodiscard]] Json Write() const override { return {{"type", type_}}; }

 private:
  std::string type_;
  std::string internalName_;
};

extern template class ElementLayout<TextLayoutValue>;
extern template class ElementLayout<TextLocalisedLayoutValue>;
extern template class ElementLayout<OfferContainerLayoutValue>;
extern template class ElementLayout<AppLinkButtonLayoutValue>;
extern template class ElementLayout<PiggyOfferContainerLayoutValue>;
extern template class ElementLayout<PiggyBankContainerLayoutValue>;
extern template class ElementLayout<OptInPiggyBankContainerLayoutValue>;
extern template class ElementLayout<CreativeCloseLayoutValue>;
extern template class ElementLayout<TimerLayoutValue>;
extern template class ElementLayout<PictureLayoutValue>;
extern template class ElementLayout<SequentialOffersLayoutValue>;

using Layout = std::vector<std::shared_ptr<IElementLayout>>;

// The member `name` of an object; null when it is absent or null, or `json`
// is not an object.
const Json* JsonMember(const Json& json, const char* name);

// The entry's class chosen by its "type" (a fallback entry for any other
// text or none). Throws JsonSerializationException when the value does not
// fit its type's record.
std::shared_ptr<IElementLayout> ReadElementLayout(const Json& json);

// The entry as `ElementLayout<T>`, or null when it is of another kind.
template <class T>
ElementLayout<T>* LayoutAs(IElementLayout* entry) {
  return dynamic_cast<ElementLayout<T>*>(entry);
}

}  // namespace Calmorren::LiveOps
