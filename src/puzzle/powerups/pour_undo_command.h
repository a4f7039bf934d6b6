#pragma once

#include <memory>

#include "puzzle/model/bottle_color_model.h"
#include "puzzle/model/model_dictionaries.h"
#include "puzzle/powerups/i_undo_command.h"

namespace puzzle {

// Takes one pour back: the destination loses as many layers as were poured
// and the source gets the recorded layers back on top, both animated. A
// layer the pour revealed in the source stays revealed.
class PourUndoCommand final : public IUndoCommand {
 public:
  PourUndoCommand(std::shared_ptr<BottleModelDictionary> bottleModelDictionary, std::int32_t fromBottleIndex,
                  std::int32_t toBottleIndex, ColorArray colors);

  void Undo() override;
  [[nodiscard]] std::vector<std::int32_t> GetAffectedBottles() const override {
    return {fromBottleIndex_, toBottleIndex_};
  }

 private:
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  std::int32_t fromBottleIndex_;
  std::int32_t toBottleIndex_;
  ColorArray colors_;
};

}  // namespace puzzle
