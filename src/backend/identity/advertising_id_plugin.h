/*
 * Sets the contract between the advertising-id manager and a platform: a status that is read at
 * once, and two requests answered through callbacks.
 */
#pragma once

#include <functional>
#include <string>

#include "backend/api/i_advertising_id_manager.h"

namespace Calmorren::AdvertisingId {

// (advertising id, tracking enabled)
using AdvertisingIdCallback = std::function<void(const std::string&, bool)>;

class IAdvertisingIdPlugin {
 public:
  virtual ~IAdvertisingIdPlugin() = default;
  [[nodiscard]] virtual AuthorizationStatus Status() const = 0;
  virtual void RequestAuthorization(std::function<void(AuthorizationStatus)> callback) = 0;
  // The callback may run inside this call, as it does in the dummy below, or later, so a caller
  // must have its own state ready before asking. A false flag means the id must not be used.
  virtual void RequestAdvertisingId(AdvertisingIdCallback callback) = 0;
};

// Platforms without an advertising id: authorised, and the zero id with
// tracking disabled.
class DummyAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
 public:
  [[nodiscard]] AuthorizationStatus Status() const override { return AuthorizationStatus::Authorized; }
  void RequestAuthorization(std::function<void(AuthorizationStatus)> callback) override {
    if (callback) callback(AuthorizationStatus::Authorized);
  }
  void RequestAdvertisingId(AdvertisingIdCallback callback) override {
    if (callback) callback(AdvertisingIdConstants::ZeroAdvertisingId, false);
  }
};

}  // namespace Calmorren::AdvertisingId
