#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace puzzle {

class BottlePresenter;

// The level's bottle presenters by bottle index; no change events.
class BottlePresenterDictionary : public std::map<std::int32_t, std::shared_ptr<BottlePresenter>> {
 public:
  // The presenter of `bottleIndex`, or null.
  [[nodiscard]] std::shared_ptr<BottlePresenter> TryGetValue(std::int32_t bottleIndex) const {
    const auto it = find(bottleIndex);
    return it == end() ? nullptr : it->second;
  }
};

}  // namespace puzzle
