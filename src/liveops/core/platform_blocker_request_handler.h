#pragma once

#include <memory>

#include "foundation/logger_factory.h"
#include "liveops/core/request_handler.h"
#include "liveops/core/wire_enums.h"

namespace Calmorren::LiveOps {

class IPlatformProvider {
 public:
  virtual ~IPlatformProvider() = default;
  [[nodiscard]] virtual Platform GetPlatform() const = 0;
};

class PlatformProvider final : public IPlatformProvider {
 public:
  explicit PlatformProvider(Platform platform) : platform_(platform) {}
  [[nodiscard]] Platform GetPlatform() const override { return platform_; }

 private:
  Platform platform_;
};

// The platform live-ops reports: this product is an Android game, also in
// its desktop window, so the platform blocker lets init through and the
// server is told "android".
class LiveOpsPlatformProvider final : public IPlatformProvider {
 public:
  [[nodiscard]] Platform GetPlatform() const override { return Platform::Android; }
};

// Passes calls to the wrapped handler on Android and iOS; on any other
// platform logs an error at every call and sends nothing. Its token is the
// wrapped handler's.
class PlatformBlockerRequestHandler final : public IRequestHandler {
 public:
  PlatformBlockerRequestHandler(std::shared_ptr<IRequestHandler> requestHandler,
                                std::shared_ptr<IPlatformProvider> platformProvider,
                                Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] std::shared_ptr<RequestToken> Token() const override { return requestHandler_->Token(); }
  void AddBlockingRequestToken(std::shared_ptr<RequestToken> token) override {
    requestHandler_->AddBlockingRequestToken(std::move(token));
  }
  void Invoke() override;
  engine::Task<> InvokeAsync() override;

 private:
  bool CheckForPlatform() const;

  std::shared_ptr<IRequestHandler> requestHandler_;
  std::shared_ptr<IPlatformProvider> platformProvider_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
