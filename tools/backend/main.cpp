// glimo_backend [--host 127.0.0.1] [--port 8787] [--events-log FILE]
//               [--signature-key-file FILE] [--level-packs DIR]
//               [--payments-record FILE] [--records DIR] [--bidding]: the local
// backend on a loopback address, until interrupted; --level-packs serves the
// level packs of DIR (by default the authored ones) and hands out their
// chapter set; --events-log appends every analytics event
// received to FILE as a JSON line. The game server's signature key is read
// from FILE or else from the setting $GLIMO_SIGNATURE_KEY; without one every
// handshake, event batch and configuration upload is refused. Handshakes and event batches are printed as they
// arrive (never a token or the key). --payments-record keeps the live-ops
// payments record (intents, receipts, rewards per install) in FILE. The
// authored house ads (ads/calmorren_ads.json) are handed out with the game
// server's configuration, their videos served on /ads/videos/. --records
// writes what the server recorded (handshakes, events, intents, receipts,
// consumed rewards, triggers, campaigns served) as JSON-lines files in DIR;
// --events-log, when given too, takes the events. --bidding puts a bidding
// network's unit at the top of the interstitial slot, for a game started
// with --qmvurl= this server.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "backend/backend_server.h"

namespace {

glimo::backend::BackendServer* g_server = nullptr;

void OnSignal(int) {
  if (g_server) g_server->Stop();
}

// The first line of `path`, or none when it cannot be read or is empty.
std::optional<std::string> ReadKey(const std::string& path) {
  std::ifstream in(path);
  std::string key;
  if (!std::getline(in, key) || key.empty()) return std::nullopt;
  return key;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  int port = 8787;
  std::string events_log;
  std::string level_packs = GLIMO_LEVEL_PACKS_DIR;
  std::optional<std::string> signature_key;
  std::string payments_record;
  std::string records;
  bool bidding = false;
  if (const char* key = std::getenv("GLIMO_SIGNATURE_KEY"); key && *key) signature_key = key;
  const auto usage = [&] {
    std::fprintf(stderr,
                 "usage: %s [--host 127.0.0.1] [--port 8787] [--events-log FILE] [--signature-key-file FILE]"
                 " [--level-packs DIR] [--payments-record FILE] [--records DIR] [--bidding]\n",
                 argv[0]);
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bidding") == 0) {
      bidding = true;
      continue;
    }
    if (i + 1 == argc) return usage();
    const char* value = argv[++i];
    if (std::strcmp(argv[i - 1], "--host") == 0) {
      host = value;
    } else if (std::strcmp(argv[i - 1], "--port") == 0) {
      port = std::atoi(value);
    } else if (std::strcmp(argv[i - 1], "--events-log") == 0) {
      events_log = value;
    } else if (std::strcmp(argv[i - 1], "--level-packs") == 0) {
      level_packs = value;
    } else if (std::strcmp(argv[i - 1], "--payments-record") == 0) {
      payments_record = value;
    } else if (std::strcmp(argv[i - 1], "--records") == 0) {
      records = value;
    } else if (std::strcmp(argv[i - 1], "--signature-key-file") == 0) {
      signature_key = ReadKey(value);
      if (!signature_key) {
        std::fprintf(stderr, "glimo_backend: no key in %s\n", value);
        return 2;
      }
    } else {
      return usage();
    }
  }
  try {
    glimo::backend::BackendServer server;
    if (!records.empty()) server.RecordTo(records);
    if (!events_log.empty()) server.events_log().RecordTo(events_log);
    server.events_log().LogTo(stdout);
    server.qmv_auction().LogTo(stdout);
    server.game_server().LogTo(stdout);
    server.game_server().SetSignatureKey(signature_key);
    if (!payments_record.empty()) server.live_ops().payments().RecordTo(payments_record);
    server.live_ops().ServeInitCreatives(true);
    if (!signature_key)
      std::printf("glimo_backend: no signature key set; handshakes, events and uploads will be refused\n");
    const int bound = server.Bind(host, port);
    if (bound < 0) {
      const int error = errno;
      std::fprintf(stderr, "glimo_backend: cannot listen on %s:%d: %s\n", host.c_str(), port,
                   error == EADDRINUSE ? "the port is in use, another server listens on it" : std::strerror(error));
      return 1;
    }
    if (!server.ServeLevelPacks(level_packs))
      std::printf("glimo_backend: no chapter set in %s; no level packs served\n", level_packs.c_str());
    server.ServeHouseAds();
    if (bidding) server.ServeBiddingUnit();
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("glimo_backend listening on http://%s:%d\n", host.c_str(), bound);
    std::fflush(stdout);
    const bool ok = server.Listen();
    g_server = nullptr;
    return ok ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimo_backend: %s\n", error.what());
    return 1;
  }
}
