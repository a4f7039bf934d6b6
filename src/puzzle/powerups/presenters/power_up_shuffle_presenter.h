/*
 * Links one shuffle model to the view of its bottle. Initialize supplies the bottle and finishes
 * once the view is there; from then on the model's events and the player's taps drive the
 * presenter until Dispose or destruction.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/controllers/task_sequence.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/powerups/power_up_shuffle_model.h"
#include "puzzle/presenter/bottle_click_handler.h"
#include "puzzle/presenter/bottle_presenter.h"

namespace puzzle {

class RegularBottleView;

// The view side of one shuffle candidate: its armed, performed and
// called-off animations on the bottle's own queue, and taps on the bottle
// while it is a candidate.
class PowerUpShufflePresenter : public std::enable_shared_from_this<PowerUpShufflePresenter> {
 public:
  explicit PowerUpShufflePresenter(std::shared_ptr<TasksGroupService> tasksGroupService);
  ~PowerUpShufflePresenter();
  // Not copyable, because the event handlers capture the address of this object.
  PowerUpShufflePresenter(const PowerUpShufflePresenter&) = delete;
  PowerUpShufflePresenter& operator=(const PowerUpShufflePresenter&) = delete;

  engine::Task<> Initialize(std::shared_ptr<PowerUpShuffleModel> inModel, std::shared_ptr<BottleModel> inBottleModel,
                            std::shared_ptr<BottlePresenter> inBottlePresenter);
  // Meant to run as a step of animationSequence_, so that it does not overlap the bottle's other
  // queued steps.
  engine::Task<> Shuffle();
  void Dispose();

 private:
  void OnPendied();
  void OnDiscarded();
  void OnPerformed();
  void OnClicked();
  void ListenToClicks();
  void StopListeningToClicks();

  std::shared_ptr<TasksGroupService> tasksGroupService_;
  // Null until Initialize has its view. OnPendied and OnPerformed use it unchecked, so they must
  // not run earlier.
  std::shared_ptr<TaskSequence> animationSequence_;
  std::shared_ptr<PowerUpShuffleModel> model_;
  std::shared_ptr<BottleModel> bottleModel_;
  engine::ObjectRef<RegularBottleView> bottleView_;
  std::shared_ptr<BottlePresenter> bottlePresenter_;
  engine::ObjectRef<BottleClickHandler> clickHandler_;
  // Set only while taps are wanted, and reset together with clickHandler_.
  engine::Subscription clickSubscription_;
  std::vector<engine::Subscription> modelSubscriptions_;
};

}  // namespace puzzle
