/*
 * Builds a whole board from one string per bottle, makes matching slots, and turns a board back
 * into strings, so a test can compare complete boards before and after an operation.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "puzzle/model/bottle_notation.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle::testing {

// A board of bottles in layer notation ("1 2h 2"), each of capacity 4 and
// indexed by position, with one slot per bottle.
inline std::shared_ptr<BottleModelDictionary> MakeBoard(const std::vector<std::string>& bottles, int capacity = 4) {
  auto board = std::make_shared<BottleModelDictionary>();
  for (std::size_t i = 0; i < bottles.size(); ++i)
    board->Add(static_cast<int>(i),
               std::shared_ptr<BottleModel>(MakeBottle(static_cast<int>(i), capacity, bottles[i])));
  return board;
}

// Slots take their keys from the board, and each lies at x equal to its index.
inline std::shared_ptr<BottleSlotModelDictionary> MakeSlots(const BottleModelDictionary& board) {
  auto slots = std::make_shared<BottleSlotModelDictionary>();
  for (const auto& [index, bottle] : board)
    slots->emplace(index, std::make_shared<BottleSlotModel>(index, engine::Vector3{static_cast<float>(index), 0, 0}));
  return slots;
}

// An empty bottle gives an empty string, so the result keeps one entry per bottle, in the
// dictionary's iteration order.
inline std::vector<std::string> Describe(const BottleModelDictionary& board) {
  std::vector<std::string> text;
  for (const auto& [index, bottle] : board) text.push_back(Describe(*bottle));
  return text;
}

}  // namespace puzzle::testing
