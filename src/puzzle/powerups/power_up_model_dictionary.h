#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "meta/api/power_up_type.h"
#include "puzzle/model/reactive_dictionary.h"
#include "puzzle/powerups/power_up_model.h"

namespace puzzle {

// The level's power-ups by type. The map itself enumerates by type;
// Ordered() gives them in the order they were added (the configuration's),
// which is the order of the bottom bar's buttons.
class PowerUpModelDictionary : public ReactiveDictionary<meta::PowerUpType, PowerUpModel> {
  using Base = ReactiveDictionary<meta::PowerUpType, PowerUpModel>;

 public:
  bool Add(meta::PowerUpType type, Value model) { return Track(type, Base::Add(type, std::move(model))); }
  bool AddWithNotification(meta::PowerUpType type, Value model) {
    // Tracked before the event, so subscribers see the new order.
    if (ContainsKey(type)) return false;
    order_.push_back(type);
    return Base::AddWithNotification(type, std::move(model));
  }
  bool Remove(meta::PowerUpType type) { return Untrack(type, Base::Remove(type)); }
  bool RemoveWithNotification(meta::PowerUpType type) {
    if (!ContainsKey(type)) return false;
    std::erase(order_, type);
    return Base::RemoveWithNotification(type);
  }

  // The model of `type`; std::invalid_argument when there is none (the
  // models factory always makes all three).
  [[nodiscard]] Value Require(meta::PowerUpType type) const {
    auto model = TryGetValue(type);
    if (!model) throw std::invalid_argument("no power-up model of type " + ToString(type));
    return model;
  }

  [[nodiscard]] std::vector<Value> Ordered() const {
    std::vector<Value> models;
    for (const auto type : order_) models.push_back(TryGetValue(type));
    return models;
  }

 private:
  bool Track(meta::PowerUpType type, bool added) {
    if (added) order_.push_back(type);
    return added;
  }
  bool Untrack(meta::PowerUpType type, bool removed) {
    if (removed) std::erase(order_, type);
    return removed;
  }

  std::vector<meta::PowerUpType> order_;
};

}  // namespace puzzle
