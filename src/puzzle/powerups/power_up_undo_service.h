#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/event.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/powerups/i_undo_command.h"
#include "puzzle/powerups/power_up_shuffle_model_dictionary.h"

namespace puzzle {

// The level's undo stack: records every pour and every shuffle, including
// those of bottles added later, and forgets everything when a bottle is
// completed.
class PowerUpUndoService {
 public:
  PowerUpUndoService(std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                     std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary);
  ~PowerUpUndoService();
  PowerUpUndoService(const PowerUpUndoService&) = delete;
  PowerUpUndoService& operator=(const PowerUpUndoService&) = delete;

  void Start();
  void Stop();
  // Takes the newest command back; nothing when the stack is empty.
  void Undo();
  [[nodiscard]] bool CanUndo() const { return !undoStack_.empty(); }

  engine::Event<IUndoCommand&> UndoPerformed;

 private:
  void FollowBottle(const std::shared_ptr<BottleModel>& bottle);
  void FollowShuffle(const std::shared_ptr<PowerUpShuffleModel>& model);

  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary_;
  std::vector<std::unique_ptr<IUndoCommand>> undoStack_;

  // Keyed by the followed object; the subscriptions go before the objects.
  std::map<const void*, std::pair<std::shared_ptr<void>, std::vector<engine::Subscription>>> followed_;
  std::vector<engine::Subscription> dictionarySubscriptions_;
};

}  // namespace puzzle
