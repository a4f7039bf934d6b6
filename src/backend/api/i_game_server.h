#pragma once

#include <cstdint>

#include "backend/api/init_request.h"
#include "engine/async/task.h"

namespace Calmorren::GameServer {

struct GameServerErrorCodes {
  static constexpr std::int64_t TokenIsEmpty = 2000;
  static constexpr std::int64_t InvalidToken = 2020;
  static constexpr std::int64_t UserBanned = 3002;
};

struct GameServerConstants {
  static constexpr const char* LogTag = "GameServer";
  static constexpr const char* HostVersionHeader = "X-KVR-HOST-VERSION";
  static constexpr const char* HostVersion = "1.7.0";
};

// The handshake bodies, built anew for every attempt so a retry carries
// current values.
class IGameServerRequestBuilder {
 public:
  static constexpr const char* InitUri = "init";
  static constexpr const char* InstallInitUri = "install_init";

  virtual ~IGameServerRequestBuilder() = default;
  virtual engine::Task<Data::InstallRequest> CreateInstallRequest() = 0;
  virtual engine::Task<Data::InitRequest> CreateInitRequest() = 0;
};

// The handshake with the game server that yields the player's token and the
// server's configuration document.
class IGameServer {
 public:
  virtual ~IGameServer() = default;
  // Starts the handshake or joins the running one; completes once one has
  // succeeded (or the player was reported banned). Never throws for a
  // failed reply: failures are retried with a growing pause.
  virtual engine::Task<> Connect() = 0;
};

}  // namespace Calmorren::GameServer
