/*
 * Runs a handler's request behind its own token and the tokens it was told to wait for. The
 * request order decides what a call does while the token is busy: leave, or wait its turn.
 * HandleAsync then does the work.
 */
#include "liveops/core/request_handler.h"

namespace Calmorren::LiveOps {

BaseRequestHandler::BaseRequestHandler(bool completed, RequestOrder requestOrder)
    : requestToken_(std::make_shared<RequestToken>(completed)), requestOrder_(requestOrder) {}

BaseRequestHandler::~BaseRequestHandler() { disposed_.Cancel(); }

void BaseRequestHandler::AddBlockingRequestToken(std::shared_ptr<RequestToken> token) {
  blockingRequestTokens_.push_back(std::move(token));
}

engine::Task<> BaseRequestHandler::InvokeAsync() {
  // Held by the frame: a wait may end with the handler gone.
  const std::shared_ptr<RequestToken> token = requestToken_;
  if (requestOrder_ == RequestOrder::Interruption && !token->Free()) co_return;
  const engine::CancellationToken disposed = Disposed();
  if (requestOrder_ == RequestOrder::Waiting) {
    while (!token->Free()) {
      co_await token->Task();
      // Thrown outside the try block, so a token this call has not claimed is left alone.
      disposed.ThrowIfCancellationRequested();
    }
  }
  // Claimed before the blocking waits, so an Interruption call arriving during them is dropped
  // too.
  token->SetBusy();
  try {
    // A copy, because a token added during a wait would otherwise disturb the iteration.
    const auto blocking = blockingRequestTokens_;
    for (const auto& other : blocking) {
      const engine::Task<bool> wait = other->Task();
      if (!wait.IsCompleted()) co_await wait;
      // Keeps HandleAsync from being called on a disposed handler.
      disposed.ThrowIfCancellationRequested();
    }
    co_await HandleAsync();
  } catch (...) {
    token->SetFree();
    throw;
  }
  token->SetFree();
}

}  // namespace Calmorren::LiveOps
