/*
 * Gives purchasing code its live-ops services without tying it to one module object. A stored
 * function yields the module, and each getter calls it and asks the result for one service, so a
 * module created or replaced later is picked up at the next call. The function must yield a module
 * by the time a getter runs.
 */
#pragma once

#include <functional>
#include <memory>

#include "liveops/api/i_purchasing_communication_module.h"

namespace Calmorren::Purchasing {

// The live-ops services the purchasing package uses.
class IPurchasingAccessPoint {
 public:
  virtual ~IPurchasingAccessPoint() = default;
  [[nodiscard]] virtual std::shared_ptr<LiveOps::IRewardsConsumer> RewardsConsumer() const = 0;
  [[nodiscard]] virtual std::shared_ptr<LiveOps::IPurchaseVerifier> PurchaseVerifier() const = 0;
  [[nodiscard]] virtual std::shared_ptr<LiveOps::INonConsumables> NonConsumables() const = 0;
};

// Reads the live-ops facade's module at every call.
class PurchasingAccessPoint final : public IPurchasingAccessPoint {
 public:
  using ModuleSource = std::function<std::shared_ptr<LiveOps::IPurchasingCommunicationModule>()>;
  explicit PurchasingAccessPoint(ModuleSource module) : module_(std::move(module)) {}

  [[nodiscard]] std::shared_ptr<LiveOps::IRewardsConsumer> RewardsConsumer() const override {
    return module_()->RewardsConsumer();
  }
  [[nodiscard]] std::shared_ptr<LiveOps::IPurchaseVerifier> PurchaseVerifier() const override {
    return module_()->PurchaseVerifier();
  }
  [[nodiscard]] std::shared_ptr<LiveOps::INonConsumables> NonConsumables() const override {
    return module_()->NonConsumables();
  }

 private:
  // Whatever this function captures lives as long as the access point, so a strong reference in it
  // would keep its target alive too.
  ModuleSource module_;
};

}  // namespace Calmorren::Purchasing
