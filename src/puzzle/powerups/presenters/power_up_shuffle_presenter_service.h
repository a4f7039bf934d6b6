/*
 * Reacts to two sources: the dictionary of shuffle models, which leads to CreatePresenter, and the
 * shuffle power-up, which leads to OnActivated and OnEnded. Start subscribes to both and Dispose
 * drops the subscriptions.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "level/api/power_up_shuffle_gameplay_screen_presenter.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/powerups/power_up_model_dictionary.h"
#include "puzzle/powerups/power_up_shuffle_model_dictionary.h"
#include "puzzle/powerups/presenters/power_up_shuffle_presenter_dictionary.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

// Gives every shuffle model its presenter, and opens the overlay while the
// shuffle power-up waits for a bottle: a tap on the overlay calls the
// choice off.
class PowerUpShufflePresenterService final : public engine::di::IStartable, public engine::IDisposable {
 public:
  PowerUpShufflePresenterService(
      std::shared_ptr<engine::di::IObjectResolver> objectResolver,
      std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary,
      std::shared_ptr<PowerUpShufflePresenterDictionary> powerUpShufflePresenterDictionary,
      std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
      std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
      std::shared_ptr<level::PowerUpShuffleGameplayScreenPresenter> powerUpShuffleGameplayScreenPresenter,
      std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary);

  void Start() override;
  void Dispose() override;

  // Needs the bottle's model and bottle presenter to be registered under the same index already.
  // Returns without waiting for the presenter to finish its set-up.
  void CreatePresenter(const std::shared_ptr<PowerUpShuffleModel>& model);

 private:
  void OnActivated();
  // Shared by both endings of a use; the text goes to the log and changes nothing else.
  void OnEnded(const char* what);

  // Kept to resolve presenters later, since bottles can join after the service is built.
  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
  std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary_;
  // The presenters are handed to this dictionary; the service keeps no list of its own.
  std::shared_ptr<PowerUpShufflePresenterDictionary> powerUpShufflePresenterDictionary_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  std::shared_ptr<level::PowerUpShuffleGameplayScreenPresenter> screen_;
  std::shared_ptr<PowerUpModel> powerUpModel_;
  std::vector<engine::Subscription> subscriptions_;
  // Lasts for one use of the power-up, from OnActivated to OnEnded, and so is held apart from
  // subscriptions_, which last until Dispose.
  engine::Subscription overlayClick_;
};

}  // namespace puzzle
