/*
 * Turns live-ops events into named triggers with JSON arguments, in the form
 * LiveOpsUser::AddTrigger queues. A base class holds the name and arguments; the event classes
 * build both in their constructors and add no state of their own. Names and argument keys are
 * saved in the queue file, so after a rename a reloaded queue can still hold the old ones.
 */
#pragma once

#include <cstdint>
#include <optional>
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
  // The optional holds a value here in every case; the interface's "no arguments" answer is not
  // used by this class.
  [[nodiscard]] std::optional<Serialization::Json> Arguments() const override { return arguments_; }

 private:
  std::string name_;
  Serialization::Json arguments_;
};

// Reports a batch of creatives in one trigger: ids 4 and 9 give {"ids": [4, 9]}.
class CreativesReceivedTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kTriggerKey = "creative_received";
  explicit CreativesReceivedTrigger(const std::vector<std::int32_t>& creativeIds)
      : BaseTrigger(kTriggerKey, {{"ids", creativeIds}}) {}
};

// A player's action on an element of a creative's layout.
class CreativeActionTrigger : public BaseTrigger {
 public:
  static constexpr const char* kCreativeAction = "creative_action";
  CreativeActionTrigger(std::int32_t creativeId, const std::string& layoutInternalName)
      : BaseTrigger(kCreativeAction, {{"id", creativeId}, {"layout_internal_name", layoutInternalName}}) {}

 protected:
  // For subclasses that send further arguments under the same trigger name.
  CreativeActionTrigger(std::int32_t creativeId, const std::string& layoutInternalName, Serialization::Json more)
      : BaseTrigger(kCreativeAction, WithMore(creativeId, layoutInternalName, std::move(more))) {}

 private:
  // Static because it runs while the base's arguments are being prepared, before this object's own
  // construction.
  static Serialization::Json WithMore(std::int32_t creativeId, const std::string& layoutInternalName,
                                      Serialization::Json more) {
    Serialization::Json arguments{{"id", creativeId}, {"layout_internal_name", layoutInternalName}};
    // update() overwrites on equal keys, so an "id" or "layout_internal_name" inside `more` would
    // replace the value set above; a subclass must use other keys.
    arguments.update(more);
    return arguments;
  }
};

// A bought step of a sequential offer: where in the road it stood.
class SequentialOfferCreativeActionTrigger final : public CreativeActionTrigger {
 public:
  // Creative 7 with layout "road", position 2, index 1 and iteration 0 gives {"id": 7,
  // "layout_internal_name": "road", "position": 2, "index": 1, "iteration": 0}, still named
  // "creative_action".
  SequentialOfferCreativeActionTrigger(std::int32_t creativeId, const std::string& layoutInternalName,
                                       std::uint32_t purchasedPosition, std::int32_t purchasedOfferIndex,
                                       std::int32_t purchasedIteration)
      : CreativeActionTrigger(
            creativeId, layoutInternalName,
            {{"position", purchasedPosition}, {"index", purchasedOfferIndex}, {"iteration", purchasedIteration}}) {}
};

// A creative an earlier run received and never showed.
class CreativeDismissedTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kTriggerKey = "creative_dismissed";
  // Takes one creative, unlike the received trigger with its list, so several dismissed creatives
  // need a trigger each.
  explicit CreativeDismissedTrigger(std::int32_t creativeId) : BaseTrigger(kTriggerKey, {{"id", creativeId}}) {}
};

// Carries the same single "id" argument as the break trigger below, so the name alone tells the
// two apart.
class PiggyOptInTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kPiggyOptInTriggerName = "piggy_opt_in";
  explicit PiggyOptInTrigger(std::int32_t id) : BaseTrigger(kPiggyOptInTriggerName, {{"id", id}}) {}
};

class PiggyBreakSuccessTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kTriggerName = "piggy_break_success";
  explicit PiggyBreakSuccessTrigger(std::int32_t id) : BaseTrigger(kTriggerName, {{"id", id}}) {}
};

// The id is unsigned and goes under "catalog_product_id", not under "id" as in the piggy triggers.
class CatalogProductClaimTrigger final : public BaseTrigger {
 public:
  static constexpr const char* kCatalogProductClaimName = "catalog_product_claim";
  explicit CatalogProductClaimTrigger(std::uint32_t catalogProductId)
      : BaseTrigger(kCatalogProductClaimName, {{"catalog_product_id", catalogProductId}}) {}
};

}  // namespace Calmorren::LiveOps
