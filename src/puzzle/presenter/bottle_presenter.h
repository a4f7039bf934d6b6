#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "device/api/i_haptic_service.h"
#include "engine/async/task.h"
#include "engine/render/bounds.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "foundation/data_source.h"
#include "meta/api/audio_service.h"
#include "puzzle/model/blocker_chain.h"
#include "puzzle/model/bottle_model.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/presenter/bottle_click_handler.h"
#include "puzzle/presenter/bottle_signals.h"
#include "puzzle/view/colors_map_service.h"
#include "puzzle/view/colors_plate_config.h"

namespace puzzle {

class BottlePresenterDictionary;
class BottlesLevelRoot;
class BottlesMovesController;
class RegularBottleView;
class TaskSequence;
class TasksGroupService;
struct GameplayPrefabHandles;

// The view side of one bottle of the running level: loads its view, takes
// a column of the colour map, forwards taps to the moves controller and
// turns every model event into sounds, haptics and steps on the bottle's
// own animation queue. The model changes at once; the steps that follow
// keep the bottle out of play through its blocker chains while its liquid
// moves. Owned through a shared pointer (the container makes it so): its
// queued steps and waits hold it weakly.
class BottlePresenter : public std::enable_shared_from_this<BottlePresenter> {
 public:
  static constexpr const char* COMPLETED_BOTTLE = "COMPLETED_BOTTLE";
  static constexpr float HIDDEN_COLOR_REVEAL_DURATION = 0.5f;
  static constexpr float SHUFFLE_DURATION = 0.3f;

  BottlePresenter(std::shared_ptr<GameplayPrefabHandles> gameplayPrefabHandles,
                  std::shared_ptr<Calmorren::Data::IDataSource<ColorsPlateConfig>> colorsPlate,
                  std::shared_ptr<ColorsMapService> colorsMapService,
                  std::shared_ptr<BottlesMovesController> bottlesMovesController,
                  std::shared_ptr<TasksGroupService> tasksGroupService,
                  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                  std::shared_ptr<BottlesLevelRoot> bottlesLevelRoot,
                  std::shared_ptr<device::IHapticService> hapticService,
                  std::shared_ptr<meta::AudioService> audioService,
                  std::shared_ptr<BottleNeedFillModelDictionary> bottleNeedFillModelDictionary);
  ~BottlePresenter();
  BottlePresenter(const BottlePresenter&) = delete;
  BottlePresenter& operator=(const BottlePresenter&) = delete;

  // Loads and places the view, then follows the model. When `token` is
  // cancelled while the view loads, the view is destroyed and nothing is
  // followed. With `animate` the bottle stays hidden until its show step.
  engine::Task<> Initialize(std::shared_ptr<BottleModel> bottleModel, bool animate,
                            engine::CancellationToken token = {});

  // Null before Initialize has loaded it and after it is gone.
  [[nodiscard]] RegularBottleView* View() const;
  [[nodiscard]] const std::shared_ptr<BottleModel>& Model() const { return model_; }
  // The world bounds of the bottle's glass.
  [[nodiscard]] engine::Bounds BoundsView() const;
  // The bottle's animation queue, shared with the other presenters of the
  // same bottle; null before Initialize.
  [[nodiscard]] const std::shared_ptr<TaskSequence>& AnimationSequence() const { return animationSequence_; }
  // The token this presenter's block steps place on the chains.
  [[nodiscard]] puzzle::BlockerToken OwnerToken() const;

  // The two view waits complete at once when the view exists, WaitBusy when
  // the queue is idle; otherwise the condition is checked once per update
  // step.
  engine::Task<> WaitViewAvailable(engine::CancellationToken token = {});
  engine::Task<RegularBottleView*> WaitView(engine::CancellationToken token = {});
  engine::Task<> WaitBusy(engine::CancellationToken token = {});

  // The neck's x and z at the height of the liquid's surface.
  [[nodiscard]] engine::Vector3 GetSurfaceWorldPosition() const;
  // Tweens the column to the model's current layers (after a shuffle or an
  // undo changed them).
  void Shuffle();
  // Releases the queue, destroys the view and leaves the dictionary. The
  // column is kept and the model still followed.
  void Destroy();

  // Queue steps that finish at once: the presenter as a blocker token on
  // the push or pop chain.
  void BlockPush();
  void UnblockPush();
  void BlockPop();
  void UnblockPop();

  // The reveal step: the marks shrink away while the column turns to the
  // layers' own colours.
  engine::Task<> DoRevealHiddenColorAnimation(int revealedCount);

  // One colour per layer, in list order; hidden layers in the hidden colour.
  [[nodiscard]] std::vector<engine::Color> BuildColorArray(const std::vector<BottleColorModel>& colors) const;
  [[nodiscard]] engine::Color BuildColor(const BottleColorModel& color) const;

 private:
  using Step = std::function<engine::Task<>()>;
  enum class BlockOrder { PushFirst, PopFirst };

  void Enqueue(Step step);
  // `body` between block and unblock steps on both chains.
  void EnqueueBlocked(Step body, BlockOrder order);
  // A step that calls `action` on this presenter if it still exists.
  Step Instant(void (BottlePresenter::*action)());
  template <class... Args, class Handler>
  void Follow(engine::Event<Args...>& event, Handler handler) {
    modelSubscriptions_.emplace_back(event, std::function<void(Args...)>(std::move(handler)));
  }
  void Subscribe();
  void ConnectView();
  void DisconnectView();
  void RenewSelectionToken();
  // Back into the slot, for a pour that moved nothing.
  void PlayLanding();

  void OnClicked();
  void OnSelected(BottleModel& model);
  void OnDeselected(BottleModel& model);
  void OnColorMoved(BottleModel& source, BottleModel& destination, const ColorArray& colors);
  void PushColor(BottleModel& model, const ColorArray& colors, bool animate);
  void PopColor(BottleModel& model, const ColorArray& colors, bool animate);
  void OnFullColorCompleted(BottleModel& model);
  void OnHiddenColorRevealed(BottleModel& model, const std::vector<BottleColorModel>& colors);
  void OnRefreshed(BottleModel& model);
  void OnHapticCap();
  void OnHapticComplete();

  void ShowAnimation();
  // Queues the reveal steps two update steps later, behind the pour steps
  // of the same move.
  void RevealHiddenColorAnimation(int revealedCount);
  void EnqueueReveal(int revealedCount);
  // Pushes and pops raised with animation (an undone pour).
  void EnqueueAnimatedFill(int layers);

  std::shared_ptr<GameplayPrefabHandles> gameplayPrefabHandles_;
  ColorsPlateConfig colorsPlate_;
  std::shared_ptr<ColorsMapService> colorsMapService_;
  std::shared_ptr<BottlesMovesController> bottlesMovesController_;
  std::shared_ptr<TasksGroupService> tasksGroupService_;
  // Weak: the dictionary holds this presenter.
  std::weak_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<BottlesLevelRoot> bottlesLevelRoot_;
  std::shared_ptr<device::IHapticService> hapticService_;
  std::shared_ptr<meta::AudioService> audioService_;
  std::shared_ptr<BottleNeedFillModelDictionary> bottleNeedFillModelDictionary_;

  std::shared_ptr<BottleModel> model_;
  engine::ObjectRef<RegularBottleView> view_;
  ColorsMapService::Handler* colorMapHandler_ = nullptr;
  std::shared_ptr<TaskSequence> animationSequence_;
  engine::CancellationTokenSource selectionCancellationTokenSource_;
  // Pours queued from this bottle: a destination waits for the start of
  // the pour with its own number, even when that pour is already over.
  int queuedPours_ = 0;

  // After the model they listen to, so they go first.
  std::vector<engine::Subscription> modelSubscriptions_;
  // View events go with their objects: unsubscribed only while those live.
  engine::ObjectRef<BottleClickHandler> clickHandler_;
  engine::ObjectRef<BottleSignals> signals_;
  engine::Subscription clickSubscription_;
  engine::Subscription capSubscription_;
  engine::Subscription completeSubscription_;
};

}  // namespace puzzle
