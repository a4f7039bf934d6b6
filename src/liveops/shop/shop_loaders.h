#pragma once

#include <memory>

#include "engine/async/task.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/request_handler.h"
#include "liveops/shop/shop_cache.h"

namespace Calmorren::LiveOps {

// Puts a catalogue into the user state (and its success flag).
class IShopLoader {
 public:
  virtual ~IShopLoader() = default;
  virtual engine::Task<> LoadShopAsync() = 0;
};

// The catalogue request, through its handler's ordering and blocking tokens.
class LiveOpsShopLoader final : public IShopLoader {
 public:
  explicit LiveOpsShopLoader(std::shared_ptr<IRequestHandler> shopRequestHandler)
      : shopRequestHandler_(std::move(shopRequestHandler)) {}
  engine::Task<> LoadShopAsync() override { return shopRequestHandler_->InvokeAsync(); }

 private:
  std::shared_ptr<IRequestHandler> shopRequestHandler_;
};

// While the init request runs (its token busy): the cached catalogue,
// unsuccessful, and no request. Otherwise the server loader, after which
// the catalogue the user then holds is cached, whatever the outcome.
class CacheProxyShopLoader final : public IShopLoader {
 public:
  CacheProxyShopLoader(std::shared_ptr<IShopLoader> shopLoader, std::shared_ptr<RequestToken> initRequestToken,
                       std::shared_ptr<LiveOpsUser> liveOpsUser, std::shared_ptr<IShopCache> shopCache,
                       Logging::ILoggerFactory& loggerFactory);
  engine::Task<> LoadShopAsync() override;

 private:
  std::shared_ptr<IShopLoader> shopLoader_;
  std::shared_ptr<RequestToken> initRequestToken_;
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
  std::shared_ptr<IShopCache> shopCache_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
