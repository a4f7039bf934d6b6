#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "liveops/core/request_token.h"

namespace Calmorren::LiveOps {

// A live-ops request that must not overlap itself and may wait for other
// handlers' tokens. Invoke starts InvokeAsync without waiting; both run up
// to the first suspension inside the call, so the token is busy when
// Invoke returns.
class IRequestHandler {
 public:
  virtual ~IRequestHandler() = default;
  [[nodiscard]] virtual std::shared_ptr<RequestToken> Token() const = 0;
  virtual void AddBlockingRequestToken(std::shared_ptr<RequestToken> token) = 0;
  virtual void Invoke() = 0;
  virtual engine::Task<> InvokeAsync() = 0;
};

// The ordering of every handler: an Interruption call while busy is
// dropped, a Waiting call waits for the token in call order; then the token
// turns busy, each blocking token is awaited once, HandleAsync runs, and
// the token is freed on every path (an exception included, so a failed
// request never locks the handler). Destroying the handler ends its waits.
class BaseRequestHandler : public IRequestHandler {
 public:
  BaseRequestHandler(bool completed, RequestOrder requestOrder);
  ~BaseRequestHandler() override;
  BaseRequestHandler(const BaseRequestHandler&) = delete;
  BaseRequestHandler& operator=(const BaseRequestHandler&) = delete;

  [[nodiscard]] std::shared_ptr<RequestToken> Token() const override { return requestToken_; }
  void AddBlockingRequestToken(std::shared_ptr<RequestToken> token) override;
  void Invoke() override { InvokeAsync().Forget(); }
  engine::Task<> InvokeAsync() override;

 protected:
  virtual engine::Task<> HandleAsync() = 0;
  [[nodiscard]] engine::CancellationToken Disposed() const { return disposed_.Token(); }

 private:
  std::shared_ptr<RequestToken> requestToken_;
  std::vector<std::shared_ptr<RequestToken>> blockingRequestTokens_;
  RequestOrder requestOrder_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps
