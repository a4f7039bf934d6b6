#pragma once

#include <cstdint>
#include <vector>

namespace puzzle {

// One move that the undo power-up can take back.
class IUndoCommand {
 public:
  virtual ~IUndoCommand() = default;
  virtual void Undo() = 0;
  // The bottles whose layers the undo changes.
  [[nodiscard]] virtual std::vector<std::int32_t> GetAffectedBottles() const = 0;
};

}  // namespace puzzle
