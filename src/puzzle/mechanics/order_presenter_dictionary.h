#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "puzzle/model/i_order_presenter.h"

namespace puzzle {

// The presenter of each order slot, by slot index; one per level.
class OrderPresenterDictionary : public std::map<std::int32_t, std::shared_ptr<IOrderPresenter>> {
 public:
  // Null when the slot has no presenter (yet).
  [[nodiscard]] IOrderPresenter* Find(std::int32_t slotIndex) const {
    const auto it = find(slotIndex);
    return it == end() ? nullptr : it->second.get();
  }
};

}  // namespace puzzle
