#include "backend/gameserver/game_server.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/async/awaitables.h"
#include "foundation/http/http_connection_extensions.h"
#include "foundation/http/http_logging.h"
#include "foundation/json_serializer.h"

namespace Calmorren::GameServer {
namespace {

std::int64_t ErrorCodeOf(const std::optional<Data::ErrorResponse>& error) { return error ? error->ErrorCode : 0; }

// Waits min(attempt x step, cap) of scaled frame time, in whole milliseconds.
engine::Task<> WaitForCooldown(int attempt, TimeSpan cap, engine::CancellationToken token) {
  const TimeSpan pause = std::min(GameServer::kAttemptPauseStep * attempt, cap);
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(pause).count();
  co_await engine::Delay(static_cast<double>(milliseconds) / 1000.0, engine::DelayType::Scaled, std::move(token));
}

// Posts the body once it is built; the connection is held by the frame.
template <class TReply, class TRequest>
engine::Task<Http::HttpResponse<TReply, Data::ErrorResponse>> PostWhenBuilt(
    std::shared_ptr<Http::IHttpConnection> connection, engine::Task<TRequest> build, const char* path,
    engine::CancellationToken disposed) {
  const TRequest body = co_await build;
  disposed.ThrowIfCancellationRequested();
  co_return co_await Http::HttpConnectionExtensions::Post<TReply, Data::ErrorResponse>(*connection, path, body,
                                                                                       disposed);
}

}  // namespace

GameServer::GameServer(Logging::ILoggerFactory& loggerFactory, Services services, Triggers triggers)
    : services_(std::move(services)), logger_(loggerFactory.GetLogger({"KVRSDK", GameServerConstants::LogTag})) {
  pauseSubscription_ = triggers.lifecycleEvents.ApplicationPauseEvent().Subscribe([this](bool paused) {
    if (!paused) OnResumed("Application resumed. Reconnecting.");
  });
  focusSubscription_ = triggers.lifecycleEvents.ApplicationFocusEvent().Subscribe([this](bool focused) {
    if (focused) OnResumed("Application focused. Reconnecting.");
  });
  attributionSubscription_ = triggers.attributionManager.AttributionChanged().Subscribe(
      [this](const Data::AttributionData&) { OnIdentityChanged("Attribution changed. Reconnecting."); });
  advertisingIdSubscription_ = triggers.advertisingIdManager.AdvertisingIdChanged().Subscribe(
      [this](const std::string&) { OnIdentityChanged("Advertising ID changed. Reconnecting."); });
}

GameServer::~GameServer() { disposed_.Cancel(); }

void GameServer::OnResumed(const char* line) {
  if (!isConnectionExplicitlyInitiated_ || !HasReconnectionCooldownPassed()) return;
  Write(logger_->Info(), line);
  Connect().Forget();
}

void GameServer::OnIdentityChanged(const char* line) {
  if (!isConnectionExplicitlyInitiated_) return;
  Write(logger_->Info(), line);
  Reconnect().Forget();
}

bool GameServer::HasReconnectionCooldownPassed() const {
  return services_.dateTimeProvider->UtcNow() - lastConnectionTime_ >= maxReconnectionCooldown_;
}

std::optional<engine::Task<>> GameServer::JoinIfPending(const std::optional<engine::TaskCompletionSource<>>& signal) {
  if (!signal || signal->IsCompleted()) return std::nullopt;
  Write(logger_->Info(), "Connection already in progress. Join the existing connection attempt");
  return signal->GetTask();
}

engine::Task<> GameServer::Connect() {
  isConnectionExplicitlyInitiated_ = true;
  if (auto running = JoinIfPending(connectionCompletion_)) {
    co_await *running;
    co_return;
  }
  const engine::CancellationToken disposed = disposed_.Token();
  const engine::TaskCompletionSource<> connection = connectionCompletion_.emplace();
  for (int attempt = 1;; ++attempt) {
    const engine::TaskCompletionSource<> attemptDone = attemptCompletion_.emplace();
    const bool connected = co_await ConnectInternal(attempt);
    disposed.ThrowIfCancellationRequested();
    if (connected) {
      lastConnectionTime_ = services_.dateTimeProvider->UtcNow();
      connection.TrySetResult();
      attemptDone.TrySetResult();
      co_return;
    }
    attemptDone.TrySetResult();
    co_await WaitForCooldown(attempt, maxReconnectionCooldown_, disposed);
  }
}

engine::Task<> GameServer::Reconnect() {
  isConnectionExplicitlyInitiated_ = true;
  if (auto running = JoinIfPending(reconnectCompletion_)) {
    co_await *running;
    co_return;
  }
  const engine::CancellationToken disposed = disposed_.Token();
  const engine::TaskCompletionSource<> reconnect = reconnectCompletion_.emplace();
  if (auto attempt = JoinIfPending(attemptCompletion_)) {
    co_await *attempt;
    disposed.ThrowIfCancellationRequested();
  }
  reconnectCompletion_.reset();
  co_await Connect();
  reconnect.TrySetResult();
}

engine::Task<bool> GameServer::ConnectInternal(int attempt) {
  const std::int64_t startupMs = services_.startupTimeProvider->GetTimeSinceManualStartupMs();
  const DateTime started = services_.dateTimeProvider->UtcNow();
  const std::optional<std::string> token = services_.appInfoProvider->GameServerToken();
  try {
    if (!token || token->empty()) co_return co_await SendInstallRequest(attempt, started, startupMs);
    co_return co_await SendInitRequest(attempt, started, startupMs);
  } catch (const engine::OperationCanceledException&) {
    throw;
  } catch (const std::exception& error) {
    // A provider failed while the body was built: this attempt fails and
    // the loop retries after its pause.
    Write(logger_->Error(), "Failed to connect to Game Server. Attempt: {} The request could not be made: {}", attempt,
          error.what());
  }
  co_return false;
}

engine::Task<bool> GameServer::SendInstallRequest(int attempt, DateTime started, std::int64_t startupMs) {
  // Held by this frame: a build or request may outlive the client.
  const auto builder = services_.requestBuilder;
  const auto reply =
      co_await PostWhenBuilt<Data::InstallResponse>(services_.connection, builder->CreateInstallRequest(),
                                                    IGameServerRequestBuilder::InstallInitUri, disposed_.Token());
  services_.analytics->SendHostInstallInitCallCompletedEvent(MillisecondsSince(started),
                                                             static_cast<std::int32_t>(reply.StatusCode), attempt,
                                                             startupMs, ErrorCodeOf(reply.ErrorData));
  if (reply.IsSuccessful()) {
    // Without a token nothing can be sent for the player: not a success.
    if (!reply.Data->Token || reply.Data->Token->empty()) {
      LogFailure(attempt, reply, "the install reply carries no token");
      co_return false;
    }
    if (reply.Data->Token->size() > kMaxTokenBytes) {
      LogFailure(attempt, reply,
                 fmt::format("the install reply's token is {} bytes, more than {}", reply.Data->Token->size(),
                             kMaxTokenBytes));
      co_return false;
    }
    services_.appInfoProvider->SetGameServerToken(reply.Data->Token);
  }
  co_return HandleInitResponse(reply, reply.Data ? &*reply.Data : nullptr, reply.ErrorData, attempt);
}

engine::Task<bool> GameServer::SendInitRequest(int attempt, DateTime started, std::int64_t startupMs) {
  const auto builder = services_.requestBuilder;
  const auto reply = co_await PostWhenBuilt<Data::InitResponse>(services_.connection, builder->CreateInitRequest(),
                                                                IGameServerRequestBuilder::InitUri, disposed_.Token());
  services_.analytics->SendHostInitCallCompletedEvent(MillisecondsSince(started),
                                                      static_cast<std::int32_t>(reply.StatusCode), attempt, startupMs,
                                                      ErrorCodeOf(reply.ErrorData));
  co_return HandleInitResponse(reply, reply.Data ? &*reply.Data : nullptr, reply.ErrorData, attempt);
}

bool GameServer::HandleInitResponse(const Http::HttpResponse<>& reply, const Data::InitResponse* data,
                                    const std::optional<Data::ErrorResponse>& error, int attempt) {
  const auto status = static_cast<std::int32_t>(reply.StatusCode);
  if (Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode) && data != nullptr) {
    services_.appInfoProvider->SetUpdateRequest(data->UpdateRequest);
    services_.appInfoProvider->SetAccountInfo(data->Account);
    std::optional<std::string> settings;
    if (data->Settings) settings = Serialization::JsonSerializer::Dump(*data->Settings, /*formatted=*/false);
    services_.remoteConfigProvider->HandleFetchedConfig(settings);
    return true;
  }
  if (status == 422 && error) {
    if (error->ErrorCode == GameServerErrorCodes::TokenIsEmpty ||
        error->ErrorCode == GameServerErrorCodes::InvalidToken) {
      services_.appInfoProvider->SetGameServerToken(std::nullopt);
    } else if (error->ErrorCode == GameServerErrorCodes::UserBanned) {
      Write(logger_->Info(), "Failed to connect to Game Server. User is banned.");
      return true;
    }
  }
  LogFailure(attempt, reply, {});
  return false;
}

void GameServer::LogFailure(int attempt, const Http::HttpResponse<>& reply, std::string_view why) {
  const auto status = static_cast<std::int32_t>(reply.StatusCode);
  // The reply may hold the player's token: only its masked form is logged.
  // The reason goes before the body, which the log cuts when it is long.
  // Without a reason of the caller's, the transport's: why no reply came.
  if (why.empty()) why = reply.Error;
  const std::string reason = why.empty() ? std::string() : fmt::format(" ({})", why);
  Write(status == 422 ? logger_->Error() : logger_->Info(),
        "Failed to connect to Game Server. Attempt: {} Status code: {}{}, Response: {}", attempt, status, reason,
        Http::MaskCredentials(reply.Content, "application/json"));
}

double GameServer::MillisecondsSince(DateTime started) const {
  const TimeSpan elapsed = services_.dateTimeProvider->UtcNow() - started;
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace Calmorren::GameServer
