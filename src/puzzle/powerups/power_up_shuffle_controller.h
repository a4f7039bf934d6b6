#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/di/entry_points.h"
#include "meta/api/audio_service.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/model/board.h"
#include "puzzle/powerups/power_up_model_dictionary.h"
#include "puzzle/powerups/power_up_shuffle_model_dictionary.h"

namespace puzzle {

// Makes the candidates of an activated shuffle, pays when one is
// performed and ends the choice. A candidate is only performed when the
// use can be paid, so the bottle never changes for free.
class PowerUpShuffleController final : public engine::di::IStartable, public engine::IDisposable {
 public:
  PowerUpShuffleController(std::shared_ptr<Board> board,
                           std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary,
                           std::shared_ptr<BottlesMovesController> bottlesMovesController,
                           std::shared_ptr<meta::AudioService> audioService,
                           std::shared_ptr<PowerUpModelDictionary> powerUpModelDictionary);

  void Start() override;
  void Dispose() override;

 private:
  void OnActivated();
  void OnDiscarded();
  void OnAdded(const std::shared_ptr<PowerUpShuffleModel>& model);
  void OnPerformed(PowerUpShuffleModel& model);
  [[nodiscard]] bool CanPay() const;

  std::shared_ptr<Board> board_;
  std::shared_ptr<PowerUpShuffleModelDictionary> powerUpShuffleModelDictionary_;
  std::shared_ptr<BottlesMovesController> bottlesMovesController_;
  std::shared_ptr<meta::AudioService> audioService_;
  std::shared_ptr<PowerUpModel> powerUpModel_;

  std::vector<engine::Subscription> subscriptions_;
  std::map<const PowerUpShuffleModel*, engine::Subscription> performedSubscriptions_;
};

}  // namespace puzzle
