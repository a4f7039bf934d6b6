/*
 * Maps sorting layer names to their drawing rank, which is their index in one fixed table.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
// Position is rank, so "UI" is 4; "Default" must stay first because unknown names fall back to 0.
constexpr std::array<std::string_view, 6> kLayers = {"Default", "Bottle", "Selection", "Orders", "UI", "Screen_Upper"};
}

std::span<const std::string_view> SortingLayer::names() { return kLayers; }

std::optional<int> SortingLayer::Find(std::string_view name) {
  const auto it = std::find(kLayers.begin(), kLayers.end(), name);
  if (it == kLayers.end()) return std::nullopt;
  return static_cast<int>(it - kLayers.begin());
}

int SortingLayer::GetLayerValueFromName(std::string_view name) { return Find(name).value_or(0); }

}  // namespace engine
