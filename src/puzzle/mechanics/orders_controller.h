#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "puzzle/mechanics/bottle_completion_follower.h"
#include "puzzle/mechanics/order_presenter_dictionary.h"
#include "puzzle/model/bottle_orders_model.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

// Matches completed bottles with the order slots that ask for their colour,
// and refills served slots from the queue, one slot per frame.
class OrdersController final : public engine::di::IStartable, public engine::di::ITickable, public engine::IDisposable {
 public:
  OrdersController(std::shared_ptr<BottleOrdersModel> bottleOrdersModel,
                   std::shared_ptr<BottleModelDictionary> bottlesModelDictionary,
                   std::shared_ptr<OrderPresenterDictionary> orderPresenterDictionary);

  void Start() override;
  void Tick() override;
  void Dispose() override;

  void OnCompleteBottle(BottleModel& bottle);
  void OnOrderPlaced(BottleOrderSlotModel& slot, std::int32_t colorId);

 private:
  // Claims `bottle` for `slot`; false when the slot has no presenter yet.
  bool Deliver(BottleOrderSlotModel& slot, BottleModel& bottle);

  std::shared_ptr<BottleOrdersModel> bottleOrdersModel_;
  std::shared_ptr<BottleModelDictionary> bottlesModelDictionary_;
  std::shared_ptr<OrderPresenterDictionary> orderPresenterDictionary_;
  bool isOrdersCompleted_ = false;
  std::size_t currentSlotCheck_ = 0;
  std::vector<engine::Subscription> slotSubscriptions_;
  BottleCompletionFollower follower_;
};

}  // namespace puzzle
