#pragma once

#include <memory>
#include <vector>

#include "puzzle/model/bottle_color_model.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/powerups/i_undo_command.h"

namespace puzzle {

// Takes one shuffle back: the bottle's old order returns, with the layers
// revealed since then still visible.
class ShuffleUndoCommand final : public IUndoCommand {
 public:
  ShuffleUndoCommand(std::shared_ptr<BottleModelDictionary> bottleModelDictionary, std::int32_t bottleIndex,
                     std::vector<BottleColorModel> oldColors);

  void Undo() override;
  [[nodiscard]] std::vector<std::int32_t> GetAffectedBottles() const override { return {bottleIndex_}; }

 private:
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  std::int32_t bottleIndex_;
  std::vector<BottleColorModel> oldColors_;
};

}  // namespace puzzle
