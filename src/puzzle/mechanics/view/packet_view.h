#pragma once

#include "puzzle/mechanics/view/counter_cover_view.h"

namespace puzzle {

// The packet's wrapping: the count of completed bottles still needed.
class PacketView : public engine::ComponentBase<PacketView, CounterCoverView> {
 public:
  void Initialize(int amount) { Activate(amount); }
};

}  // namespace puzzle
