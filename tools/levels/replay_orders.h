#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "engine/runtime/player_loop.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/model/bottle_orders_model.h"
#include "puzzle/model/i_order_presenter.h"
#include "puzzle/model/model_dictionaries.h"

namespace levels {

// The game's colour orders on the real order models, headless, as the orders
// controller and the slot presenters drive them: four slots built as the
// level assembly builds them (0 and 1 open, 2 and 3 locked; no video opens
// them), a completed bottle claimed by the lowest free slot asking for its
// colour, flown in on the slot's animation queue and removed from the board,
// a served slot refilled by the per-frame tick, a placement that ends by
// offering its order to a completed bottle already waiting, and the
// all-orders event. Animations are plain waits of game time.
class ReplayOrders {
 public:
  static constexpr double kPlaceSeconds = 0.5;
  static constexpr double kFlySeconds = 0.5;

  ReplayOrders(std::span<const std::int32_t> colorOrders, std::shared_ptr<puzzle::BottleModelDictionary> bottles,
               std::shared_ptr<puzzle::TasksGroupService> tasks, engine::PlayerLoop& loop);
  ReplayOrders(const ReplayOrders&) = delete;
  ReplayOrders& operator=(const ReplayOrders&) = delete;
  ~ReplayOrders();

  [[nodiscard]] const std::shared_ptr<puzzle::BottleOrdersModel>& Model() const { return model_; }
  // Bottles that flew to an order and left the board.
  [[nodiscard]] int Delivered() const { return delivered_; }
  // No animation runs and no served slot waits for its next order.
  [[nodiscard]] bool IsSettled() const;

 private:
  class SlotPresenter final : public puzzle::IOrderPresenter {
   public:
    SlotPresenter(ReplayOrders& owner, int index);
    void Place(std::int32_t colorId, bool isAvailable, std::function<void()> placed) override;
    void Done(std::int32_t colorId, puzzle::BottleModel& bottle) override;

   private:
    static engine::Task<> Wait(double seconds);
    static engine::Task<> Run(std::function<void()> step);
    engine::Task<> Deliver(std::int32_t bottleIndex);

    ReplayOrders& owner_;
    std::shared_ptr<puzzle::TaskSequence> queue_;
  };

  void OnCompleteBottle(puzzle::BottleModel& bottle);
  void OnOrderPlaced(puzzle::BottleOrderSlotModel& slot, std::int32_t colorId);
  void Serve(puzzle::BottleOrderSlotModel& slot, puzzle::BottleModel& bottle);
  void Tick();

  std::shared_ptr<puzzle::BottleModelDictionary> bottles_;
  std::shared_ptr<puzzle::TasksGroupService> tasks_;
  engine::PlayerLoop& loop_;
  std::shared_ptr<puzzle::BottleOrdersModel> model_;
  std::vector<std::unique_ptr<SlotPresenter>> presenters_;
  // Delivered bottles leave the dictionary; the subscriptions to them must
  // not outlive them.
  std::vector<std::shared_ptr<puzzle::BottleModel>> keepAlive_;
  std::vector<engine::Subscription> subscriptions_;
  engine::PlayerLoop::HandlerId tick_ = 0;
  bool isOrdersCompleted_ = false;
  std::size_t currentSlotCheck_ = 0;
  int delivered_ = 0;
};

}  // namespace levels
