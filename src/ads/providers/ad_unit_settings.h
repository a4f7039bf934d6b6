#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/api/ads_config.h"

namespace ads {

// One unit's settings: its id, request limit (-1 for none), ranking
// multiplier and extra values.
class IAdUnitSettings {
 public:
  virtual ~IAdUnitSettings() = default;
  [[nodiscard]] virtual std::string AdUnitId() const = 0;
  [[nodiscard]] virtual int RequestCountLimit() const = 0;
  [[nodiscard]] virtual double RevenueMultiplier() const = 0;
  // The extra value under `key` as T; `defaultValue` when absent or when it
  // does not convert.
  template <class T>
  [[nodiscard]] T Get(const std::string& key, T defaultValue) const {
    for (const auto& reading : Extra(key)) {
      try {
        T value{};
        Calmorren::Serialization::FromJson(reading, value);
        return value;
      } catch (const std::exception&) {
        // The next reading, if any, may fit T.
      }
    }
    return defaultValue;
  }

 protected:
  // The readings of the extra value under `key`, the value itself first;
  // none when absent.
  [[nodiscard]] virtual std::vector<Calmorren::Serialization::Json> Extra(const std::string& key) const = 0;
};

// The settings of a unit of a server-set slot: its slot entry.
class CustomAdUnitSettings final : public IAdUnitSettings {
 public:
  explicit CustomAdUnitSettings(AdSlotLayoutData::AdUnitDataExtended adUnitData) : adUnitData_(std::move(adUnitData)) {}

  [[nodiscard]] const AdSlotLayoutData::AdUnitDataExtended& AdUnitData() const { return adUnitData_; }
  void SetAdUnitData(AdSlotLayoutData::AdUnitDataExtended adUnitData) { adUnitData_ = std::move(adUnitData); }

  [[nodiscard]] std::string AdUnitId() const override;
  [[nodiscard]] int RequestCountLimit() const override { return adUnitData_.RequestLimitCount; }
  [[nodiscard]] double RevenueMultiplier() const override { return adUnitData_.RankingMultiplier; }

 private:
  [[nodiscard]] std::vector<Calmorren::Serialization::Json> Extra(const std::string& key) const override;

  AdSlotLayoutData::AdUnitDataExtended adUnitData_;
};

// Settings built in code: the id (and optionally the limit) read from
// functions, extra values given as text, numbers or booleans, each of which
// Get converts to the others where it can.
class AdUnitSettings final : public IAdUnitSettings {
 public:
  using Extras = std::map<std::string, Calmorren::Serialization::Json>;

  explicit AdUnitSettings(std::function<std::string()> adUnitId, std::function<int()> requestCountLimit = nullptr,
                          Extras customSettings = {})
      : adUnitId_(std::move(adUnitId)),
        requestCountLimitFunc_(std::move(requestCountLimit)),
        customSettings_(std::move(customSettings)) {}

  [[nodiscard]] std::string AdUnitId() const override { return adUnitId_(); }
  [[nodiscard]] int RequestCountLimit() const override {
    return requestCountLimitFunc_ ? requestCountLimitFunc_() : requestCountLimit_;
  }
  void SetRequestCountLimit(int limit) { requestCountLimit_ = limit; }
  [[nodiscard]] double RevenueMultiplier() const override { return revenueMultiplier_; }
  void SetRevenueMultiplier(double multiplier) { revenueMultiplier_ = multiplier; }

 private:
  [[nodiscard]] std::vector<Calmorren::Serialization::Json> Extra(const std::string& key) const override;

  std::function<std::string()> adUnitId_;
  std::function<int()> requestCountLimitFunc_;
  int requestCountLimit_ = -1;
  double revenueMultiplier_ = 1;
  Extras customSettings_;
};

}  // namespace ads
