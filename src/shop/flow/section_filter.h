#pragma once

#include <optional>
#include <string>
#include <vector>

#include "liveops/api/shop_catalog.h"

namespace Calmorren::Shop {

using ShopSections = LiveOps::Shop::Sections;

class ISectionFilter {
 public:
  virtual ~ISectionFilter() = default;
  // The sections to show, in the given order.
  [[nodiscard]] virtual ShopSections FilterSections(const ShopSections& sections) const = 0;
};

// Hides the sections of the listed names; without a list every section
// shows.
class SectionFilter final : public ISectionFilter {
 public:
  explicit SectionFilter(std::optional<std::vector<std::string>> ignoredSections = std::nullopt)
      : _ignoredSections(std::move(ignoredSections)) {}
  [[nodiscard]] ShopSections FilterSections(const ShopSections& sections) const override;

 private:
  std::optional<std::vector<std::string>> _ignoredSections;
};

}  // namespace Calmorren::Shop
