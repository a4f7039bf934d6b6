/*
 * Turns short text into bottles and back, so a test can write a start state and compare an end
 * state as plain strings. MakeBottle reads the words through ParseLayers and builds the model, and
 * the Describe overloads print the layers in stored order with the same suffix rule, so their
 * output can be parsed again.
 */
#pragma once

// Compact layer notation for tests: "1 2h 2" is colour 1 at the bottom, a
// hidden 2, then a visible 2 on top.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/model/bottle_model.h"

namespace puzzle::testing {

struct Layer {
  int color;
  bool hidden;
};

inline std::vector<Layer> ParseLayers(const std::string& text) {
  std::vector<Layer> layers;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // "2h" loses its suffix and parses as 2; a lone "h" leaves an empty word, on which std::stoi
    // throws.
    const bool hidden = word.back() == 'h';
    if (hidden) word.pop_back();
    layers.push_back({std::stoi(word), hidden});
  }
  return layers;
}

inline std::unique_ptr<BottleModel> MakeBottle(int index, int capacity, const std::string& layers) {
  std::vector<std::int32_t> colors;
  const auto parsed = ParseLayers(layers);
  for (const auto& layer : parsed) colors.push_back(layer.color);
  auto bottle = std::make_unique<BottleModel>(index, capacity, engine::Vector3{}, 0, colors);
  // Only colours go through the constructor, so the hidden flags are set afterwards, matched by
  // position.
  for (std::size_t i = 0; i < parsed.size(); ++i) bottle->Colors()[i].IsHidden = parsed[i].hidden;
  return bottle;
}

inline std::string Describe(const std::vector<BottleColorModel>& layers) {
  std::string text;
  for (const auto& layer : layers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(layer.ColorId);
    if (layer.IsHidden) text += 'h';
  }
  return text;
}

inline std::string Describe(const BottleModel& bottle) { return Describe(bottle.Colors()); }

}  // namespace puzzle::testing
