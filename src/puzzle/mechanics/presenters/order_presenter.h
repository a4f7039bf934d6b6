#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "device/api/i_haptic_service.h"
#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/object_ref.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"
#include "puzzle/controllers/task_sequence.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/mechanics/presenters/order_layout_view.h"
#include "puzzle/mechanics/presenters/order_prefabs.h"
#include "puzzle/mechanics/presenters/order_view.h"
#include "puzzle/mechanics/rewarded_video.h"
#include "puzzle/model/bottle_order_slot_model.h"
#include "puzzle/model/i_order_presenter.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/view/colors_plate_config.h"

namespace puzzle {

class BottlePresenter;

// Shows one order slot and runs its steps (placing a new order, taking a
// delivered bottle in) on the slot's own animation queue. A locked slot
// offers a rewarded video when tapped.
class OrderPresenter final : public IOrderPresenter,
                             public engine::IDisposable,
                             public std::enable_shared_from_this<OrderPresenter> {
 public:
  OrderPresenter(std::shared_ptr<OrderPrefabHandles> gameplayPrefabHandles,
                 std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> colorsPlateConfig,
                 std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                 std::shared_ptr<TasksGroupService> tasksGroupService, std::shared_ptr<ads::IAdManager> adManager,
                 std::shared_ptr<analytics::IMetaDataAnalytics> metaDataAnalytics,
                 std::shared_ptr<device::IHapticService> hapticService,
                 std::shared_ptr<device::INotificationTip> notificationTip,
                 std::shared_ptr<meta::AudioService> audioService,
                 std::shared_ptr<BottleModelDictionary> bottleModelDictionary);
  ~OrderPresenter() override;

  engine::Task<> Initialize(int index, std::shared_ptr<BottleOrderSlotModel> model, OrderLayoutView* orderLayoutView,
                            engine::CancellationToken token);
  engine::Task<OrderView*> LoadView(int colorId, bool isAvailable);

  void Place(std::int32_t colorId, bool isAvailable, std::function<void()> placed) override;
  void Done(std::int32_t colorId, BottleModel& bottleModel) override;
  engine::Task<> DoPlace(int colorId, bool isAvailable);
  engine::Task<> DoDone(std::shared_ptr<BottlePresenter> bottlePresenter, std::shared_ptr<BottleModel> bottleModel);

  void OnClick();
  engine::Task<> WatchAdAndUnlock();
  void Dispose() override;

  [[nodiscard]] OrderView* View() const { return view_.get(); }
  [[nodiscard]] int ColorId() const { return colorId_; }
  [[nodiscard]] bool IsWaitingAd() const { return isWaitingAd_; }
  // The key of the prefab the current view was made from.
  [[nodiscard]] const std::string& ViewSource() const { return assetSourceHandler_; }

 private:
  void Enqueue(std::function<engine::Task<>()> step);
  void PutInSlot(OrderView& view) const;
  void DestroyView();
  // Opened by a video with no order left: the lock goes, the slot shows empty.
  engine::Task<> DoOpenEmpty();

  std::shared_ptr<OrderPrefabHandles> gameplayPrefabHandles_;
  ColorsPlateConfig colorsPlateConfig_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<TasksGroupService> tasksGroupService_;
  RewardedVideoServices video_;
  std::shared_ptr<device::IHapticService> hapticService_;
  std::shared_ptr<meta::AudioService> audioService_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;

  std::string assetSourceHandler_;
  engine::ObjectRef<OrderView> view_;
  int colorId_ = -1;
  std::shared_ptr<TaskSequence> sequence_;
  int index_ = 0;
  engine::ObjectRef<OrderLayoutView> orderLayoutView_;
  bool isWaitingAd_ = false;
  // Open: at initialisation, or once a video has opened it.
  bool isAvailable_ = false;
  std::shared_ptr<BottleOrderSlotModel> model_;
  engine::ObjectRef<BottleClickHandler> clickHandler_;
  engine::Subscription clickSubscription_;
  // Ends every step still waiting when the level goes.
  engine::CancellationTokenSource lifetime_;
};

}  // namespace puzzle
