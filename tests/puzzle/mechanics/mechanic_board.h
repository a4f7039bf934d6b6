#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "puzzle/model/bottle_notation.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle::testing {

// A level's bottle dictionary built from layer notation, with pours that
// complete bottles the way play does.
class MechanicBoard {
 public:
  std::shared_ptr<BottleModelDictionary> bottles = std::make_shared<BottleModelDictionary>();

  BottleModel& Add(const std::string& layers, int capacity = 4) {
    const int index = static_cast<int>(bottles->Count());
    bottles->Add(index, std::shared_ptr<BottleModel>(MakeBottle(index, capacity, layers)));
    return *bottles->TryGetValue(index);
  }
  BottleModel& At(int index) const { return *bottles->TryGetValue(index); }
  // A full bottle of `color` one pour away from completion: "c c c" and "c".
  struct Pair {
    int target;
    int source;
  };
  Pair AddCompletable(int color) {
    const std::string c = std::to_string(color);
    const int target = Add(c + " " + c + " " + c).BottleIndex();
    const int source = Add(c).BottleIndex();
    return {target, source};
  }
  // Pours `from` into `to`; true when it was allowed.
  bool Pour(int from, int to) {
    std::int32_t moved = 0, color = 0;
    return At(from).TryMoveColorsTo(At(to), moved, color);
  }
  void Complete(Pair pair) { ASSERT_TRUE(Pour(pair.source, pair.target)) << "pour refused"; }
  [[nodiscard]] bool Playable(int index) const {
    return !At(index).BlockerForPop().IsBlocked() && !At(index).BlockerForPush().IsBlocked();
  }
};

}  // namespace puzzle::testing
