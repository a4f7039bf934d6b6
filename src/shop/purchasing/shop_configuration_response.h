#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "foundation/json_codec.h"
#include "liveops/api/shop_catalog.h"
#include "liveops/api/shop_result.h"

namespace Calmorren::Serialization {
// A catalogue answer as a configured override writes it:
// {"shop": <catalogue> or null, "request_was_successful": bool}.
template <>
struct JsonCodec<LiveOps::ShopResult> {
  static Json Write(const LiveOps::ShopResult& result, NullValueHandling nulls) {
    Json json = Json::object();
    json["shop"] = result.shop ? ToJson(*result.shop, nulls) : Json(nullptr);
    json["request_was_successful"] = result.RequestWasSuccessful;
    return json;
  }
  static void Read(const Json& json, LiveOps::ShopResult& out) {
    if (!json.is_object()) ThrowJsonTypeError("an object", json);
    out = {};
    if (const auto shop = json.find("shop"); shop != json.end() && !shop->is_null()) {
      auto read = std::make_shared<LiveOps::Shop>();
      FromJson(*shop, *read);
      out.shop = std::move(read);
    }
    if (const auto successful = json.find("request_was_successful"); successful != json.end())
      FromJson(*successful, out.RequestWasSuccessful);
  }
};
}  // namespace Calmorren::Serialization

namespace Calmorren::Purchasing {

// What every catalogue provider answers; a configured override can stand
// in for it.
struct ShopConfigurationResponse {
  static constexpr std::string_view kOverrideKey = "Calmorren.Purchasing.ShopConfigurationResponse";
  LiveOps::ShopResult _shopResult;
  [[nodiscard]] const LiveOps::ShopResult& ShopResult() const { return _shopResult; }
  GLIMO_JSON_RECORD(ShopConfigurationResponse, GLIMO_JSON_FIELD(_shopResult))
};

// The one catalogue answer the purchase flow attributes its events to;
// memory only.
class IShopCatalogCache {
 public:
  virtual ~IShopCatalogCache() = default;
  [[nodiscard]] virtual std::optional<ShopConfigurationResponse> GetCachedCatalog() const = 0;
  virtual void UpdateCache(ShopConfigurationResponse response) = 0;
  virtual void InvalidateCache() = 0;
};

class ShopCatalogCache final : public IShopCatalogCache {
 public:
  [[nodiscard]] std::optional<ShopConfigurationResponse> GetCachedCatalog() const override {
    return _cachedShopCatalog;
  }
  void UpdateCache(ShopConfigurationResponse response) override { _cachedShopCatalog = std::move(response); }
  void InvalidateCache() override { _cachedShopCatalog.reset(); }

 private:
  std::optional<ShopConfigurationResponse> _cachedShopCatalog;
};

}  // namespace Calmorren::Purchasing
