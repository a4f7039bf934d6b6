#pragma once

#include <memory>
#include <vector>

#include "ads/providers/ad_format.h"
#include "ads/providers/i_ad_unit.h"
#include "ads/stats/ad_analytics.h"

namespace ads {

class AdManager;

// Ranks the candidate units of a show, best first.
class IAdUnitSelector {
 public:
  using AdUnitList = std::vector<std::shared_ptr<IAdUnit>>;

  virtual ~IAdUnitSelector() = default;
  // May record in `parameters` (which may be null) why a unit of the other
  // format leads. Each call returns a list of its own.
  [[nodiscard]] virtual AdUnitList Select(AdPayload* parameters) const = 0;
};

// Ranks every unit of one format's slots for a show, best first: loaded
// before unloaded, then by ranking revenue, ties in slot order. When the
// remote configuration lets the other format stand in, its units join the
// ranking, and a stand-in in first place records "swap_reason" in the
// show's parameters: "cpm" when a loaded unit of the asked format lost on
// revenue, "no_fill" when none was loaded. Each call returns a list of
// its own.
class AdUnitSelector final : public IAdUnitSelector {
 public:
  AdUnitSelector(const AdManager& adManager, AdFormat format) : adManager_(adManager), format_(format) {}

  [[nodiscard]] AdUnitList Select(AdPayload* parameters) const override;

 private:
  [[nodiscard]] bool SwapEnabled() const;
  void Collect(AdFormat format, AdUnitList& units) const;

  const AdManager& adManager_;
  AdFormat format_;
};

}  // namespace ads
