#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "liveops/api/live_ops_trigger.h"

namespace Calmorren::LiveOps {

// A trigger with a fixed name and the arguments its constructor fills.
class BaseTrigger : public ILiveOpsTrigger {
 public:
  BaseTrigger(std::string name, Serialization::Json arguments)
      : name_(std::move(name)), arguments_(std::move(arguments)) {}
  [[nodiscard]] std::string Name() const override { return name_; }
  [[nodiscard]] std::optional<Serialization::Json> Arguments() const override { return arguments_; }

 private:
  std::string name_;
  Serialization::Json arguments_;
};

class CreativesReceivedTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kTriggerKey = "creative_received";
  explicit CreativesReceivedTrigger(const std::vector<std::int32_t>& creativeIds)
      : BaseTrigger(kTriggerKey, {{"ids", creativeIds}}) {}
};

// A player's action on a creative's element ("creative_action" with "id"
// and "layout_internal_name", sequential offers adding their place).
inline constexpr const char* kCreativeActionTrigger = "creative_action";

class CatalogProductClaimTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kCatalogProductClaimName = "catalog_product_claim";
  explicit CatalogProductClaimTrigger(std::uint32_t catalogProductId)
      : BaseTrigger(kCatalogProductClaimName, {{"catalog_product_id", catalogProductId}}) {}
};

}  // namespace Calmorren::LiveOps
