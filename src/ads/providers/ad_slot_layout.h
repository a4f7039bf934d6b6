#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/api/ads_config.h"
#include "ads/providers/ad_format.h"
#include "ads/providers/i_ad_unit.h"

namespace ads {

class IAdsFacade;

// Where one slot's units come from, in waterfall order.
class IAdSlotLayout {
 public:
  using AdUnitList = std::vector<std::shared_ptr<IAdUnit>>;

  virtual ~IAdSlotLayout() = default;
  [[nodiscard]] virtual const AdUnitList& AdUnits() const = 0;
  virtual void Reload() = 0;
};

// A server-set slot of one format: the entry `name` of the configuration's
// slot map. Reload rebuilds the units when the entries name other networks
// or ids (or could not all be built), else refreshes their settings and
// floors in place; a slot gone from the configuration keeps its units.
class CustomAdSlotLayout final : public IAdSlotLayout {
 public:
  CustomAdSlotLayout(IAdsFacade& adManager, std::string name, AdFormat format)
      : adManager_(adManager), name_(std::move(name)), format_(format) {}
  CustomAdSlotLayout(const CustomAdSlotLayout&) = delete;
  CustomAdSlotLayout& operator=(const CustomAdSlotLayout&) = delete;
  ~CustomAdSlotLayout() override;

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const AdUnitList& AdUnits() const override { return adUnits_; }
  void Reload() override;

 private:
  // What the layout made for one unit: its settings, its floor and the
  // configuration entry it came from.
  struct Made {
    std::shared_ptr<CustomAdUnitSettings> settings;
    std::shared_ptr<CustomAdSlotLayoutCpmFloorProvider> floor;
    std::size_t entry;
  };

  [[nodiscard]] const AdSlotLayoutData* GetAdSlotLayoutData() const;
  [[nodiscard]] std::shared_ptr<IAdUnit> GetAdUnit(const AdUnitData& unit,
                                                   std::shared_ptr<CustomAdUnitSettings> settings) const;
  [[nodiscard]] bool ShouldReload(const AdSlotLayoutData& data) const;
  void UpdateSettings(const AdSlotLayoutData& data);
  void DestroyUnits();

  IAdsFacade& adManager_;
  std::string name_;
  AdFormat format_;
  AdUnitList adUnits_;
  std::vector<Made> made_;
};

// A fixed list of units offered as a slot, with an optional reload action.
class ProxyAdSlotLayout final : public IAdSlotLayout {
 public:
  explicit ProxyAdSlotLayout(AdUnitList adUnits, std::function<void()> reload = nullptr)
      : adUnits_(std::move(adUnits)), reload_(std::move(reload)) {}

  [[nodiscard]] const AdUnitList& AdUnits() const override { return adUnits_; }
  void Reload() override {
    if (reload_) reload_();
  }

 private:
  AdUnitList adUnits_;
  std::function<void()> reload_;
};

}  // namespace ads
