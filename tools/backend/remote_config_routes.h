#pragma once

#include <atomic>
#include <filesystem>

#include "backend/signature_key.h"

namespace httplib {
class Server;
}

namespace glimo::backend {

// The remote configuration a game fetches, changeable while the server runs:
//   GET  /remote-config/document        the configuration document (at start
//                                        the game's built-in one)
//   PUT  /remote-config/document        replaces it with the request body
//   GET  /remote-config/files/<name>    an external configuration file
//   PUT  /remote-config/files/<name>    stores one
// A PUT needs the "Signature" of the key, as the handshake does (401
// otherwise, and while no key is set).
// Both GETs take fault options: ?delay_ms=N, ?status=N (that status instead),
// ?drop=1 (the body cut off half way), ?malformed=1 (text that is no JSON),
// ?fail_first=N (the first N requests of that path answer 500).
void RegisterRemoteConfigRoutes(httplib::Server& server, const std::atomic<bool>& stopping,
                                const SignatureKey& signatureKey, const std::filesystem::path& initialDocument);

}  // namespace glimo::backend
