/*
 * Copies the sections whose name is not in the ignore list; names must match exactly, and an empty
 * list hides nothing.
 */
#include "shop/flow/section_filter.h"

#include <algorithm>

namespace Calmorren::Shop {

ShopSections SectionFilter::FilterSections(const ShopSections& sections) const {
  if (!_ignoredSections) return sections;
  ShopSections shown;
  for (const auto& [name, section] : sections)
    if (std::find(_ignoredSections->begin(), _ignoredSections->end(), name) == _ignoredSections->end())
      shown.emplace(name, LiveOps::ShopSection(section));
  return shown;
}

}  // namespace Calmorren::Shop
