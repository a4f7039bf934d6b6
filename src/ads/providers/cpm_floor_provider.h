#pragma once

#include <functional>

#include "ads/api/ads_config.h"

namespace ads {

class IAdUnit;

// Where a unit's CPM floor comes from. The base's floor is -1 (none) for
// good; a parent slot sets BaseCpmFloor when it loads.
class CpmFloorProvider {
 public:
  explicit CpmFloorProvider(IAdUnit* adUnit = nullptr) : adUnit_(adUnit) {}
  virtual ~CpmFloorProvider() = default;

  [[nodiscard]] float BaseCpmFloor() const { return baseCpmFloor_; }
  void SetBaseCpmFloor(float floor) { baseCpmFloor_ = floor; }
  // The floor for the next request.
  [[nodiscard]] virtual float CpmFloor() const { return cpmFloor_; }
  virtual void OnLoaded() {}
  virtual void OnFailedToLoad() {}

  [[nodiscard]] IAdUnit* AdUnit() const { return adUnit_; }
  void SetAdUnit(IAdUnit* adUnit) { adUnit_ = adUnit; }

 private:
  float baseCpmFloor_ = -1;
  float cpmFloor_ = -1;
  IAdUnit* adUnit_;
};

// The floor a function gives.
class SimpleCpmFloorProvider final : public CpmFloorProvider {
 public:
  SimpleCpmFloorProvider(std::function<float()> floor, IAdUnit* adUnit)
      : CpmFloorProvider(adUnit), floor_(std::move(floor)) {}
  [[nodiscard]] float CpmFloor() const override { return floor_(); }

 private:
  std::function<float()> floor_;
};

// The floor of a server-set slot's unit: a waterfall of candidates (a
// success goes back to the highest, a failure one lower, wrapping) or else
// a range of multipliers of the base (a success one step up, a failure one
// down), else the base. A settings refresh keeps the position.
class CustomAdSlotLayoutCpmFloorProvider final : public CpmFloorProvider {
 public:
  using Settings = AdSlotLayoutData::AdUnitDataExtended::CpmFloorSettings;

  using CpmFloorProvider::CpmFloorProvider;

  void SetSettings(Settings settings) { settings_ = std::move(settings); }
  [[nodiscard]] float CpmFloor() const override;
  void OnLoaded() override;
  void OnFailedToLoad() override;

 private:
  Settings settings_;
  int waterfallLine_ = 0;
  int rangeAdjustmentSteps_ = 0;
};

}  // namespace ads
