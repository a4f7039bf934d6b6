#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/event.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// Calls one handler whenever any bottle of the level becomes completed,
// following the bottles that join the board later (an extra flask) and
// dropping those that leave it (one delivered to an order).
class BottleCompletionFollower {
 public:
  using Handler = std::function<void(BottleModel&)>;

  BottleCompletionFollower() = default;
  BottleCompletionFollower(const BottleCompletionFollower&) = delete;
  BottleCompletionFollower& operator=(const BottleCompletionFollower&) = delete;

  void Start(std::shared_ptr<BottleModelDictionary> bottles, Handler handler);
  void Stop();

 private:
  void Follow(std::int32_t index, const std::shared_ptr<BottleModel>& bottle);

  Handler handler_;
  std::shared_ptr<BottleModelDictionary> bottles_;
  // Each bottle is kept alive while its subscription exists.
  std::map<std::int32_t, std::pair<std::shared_ptr<BottleModel>, engine::Subscription>> followed_;
  std::vector<engine::Subscription> dictionarySubscriptions_;
};

}  // namespace puzzle
