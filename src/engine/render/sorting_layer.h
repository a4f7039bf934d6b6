#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The named sorting layers, in drawing order (earlier layers are drawn
// first): "Default", "Bottle", "Selection", "Orders", "UI", "Screen_Upper"
// (screens shown over everything else).
class SortingLayer {
 public:
  [[nodiscard]] static std::span<const std::string_view> names();
  // The layer's drawing rank, or nullopt for a name that is not a layer.
  [[nodiscard]] static std::optional<int> Find(std::string_view name);
  // The layer's drawing rank; an unknown name sorts as "Default".
  [[nodiscard]] static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
