/*
 * Holds a configuration document and named files in memory and serves them over HTTP, with faults
 * chosen by query parameters. A GET handler copies the text and counts the request under the
 * store's lock, then lets go of it and hands both to Serve, which picks the answer. A PUT handler
 * passes through StoreSigned, which checks the signature before the lock is taken and the text
 * replaced. The handlers share one store, which starts with the initial document and no files.
 */
#include "backend/remote_config_routes.h"

#include <httplib.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

constexpr long kMaxFailFirst = 1000;

// The served texts and the per-path request counts of ?fail_first.
struct RemoteConfigStore {
  std::mutex lock;
  std::string document;
  std::map<std::string, std::string> files;
  // Counts GETs by path without the query, whether or not they ask for a fault; a PUT does not
  // reset the count.
  std::map<std::string, long> requests;
};

// Serves `body` (or a 404 when absent) through the fault options.
void Serve(const httplib::Request& request, httplib::Response& response, const std::optional<std::string>& body,
           long requestNumber, const std::atomic<bool>& stopping) {
  Wait(ParamAsLong(request, "delay_ms", 0, 0, kMaxWaitMillis), stopping);
  const int status = static_cast<int>(ParamAsLong(request, "status", 200, 100, 599));
  // Numbers start at 1, so the default of 0 fails nothing. With fail_first=2, requests 1 and 2 of
  // the path fail and the third is served; if two plain requests came before, none fails.
  const bool failing = requestNumber <= ParamAsLong(request, "fail_first", 0, 0, kMaxFailFirst);
  if (failing || status != 200 || !body) {
    // A scripted failure wins over a missing body, and a missing body wins over ?status, so
    // ?status=503 on an unknown file still answers 404.
    response.status = failing ? 500 : !body ? 404 : status;
    response.set_content("{\"error\":\"status " + std::to_string(response.status) + "\"}", "application/json");
    return;
  }
  if (request.has_param("malformed")) {
    // The half is announced as the whole body, so the transfer completes and only parsing can
    // fail, unlike ?drop, where the connection ends early. When both are given, this one wins.
    response.set_content(body->substr(0, body->size() / 2), "application/json");
  } else if (request.has_param("drop")) {
    SendHalfAndDrop(response, *body, "application/json");
  } else {
    response.set_content(*body, "application/json");
  }
}

// Stores the body through `store` when the request is signed, else 401.
void StoreSigned(const httplib::Request& request, httplib::Response& response, const SignatureKey& signatureKey,
                 const std::function<void(std::string)>& store) {
  if (const std::string refusal = signatureKey.Refusal(request); !refusal.empty()) {
    response.status = 401;
    response.set_content("{\"error\":\"" + refusal + "\"}", "application/json");
    return;
  }
  store(request.body);
  response.status = 204;
}

}  // namespace

void RegisterRemoteConfigRoutes(httplib::Server& server, const std::atomic<bool>& stopping,
                                const SignatureKey& signatureKey, const std::filesystem::path& initialDocument) {
  // The handlers outlive this call, so each holds a share of the store. `stopping` and
  // `signatureKey` are captured by reference instead and must live as long as the server may run a
  // handler.
  auto store = std::make_shared<RemoteConfigStore>();
  store->document = ReadFileOr(initialDocument, "{}");

  server.Get("/remote-config/document",
             [store, &stopping](const httplib::Request& request, httplib::Response& response) {
               std::string document;
               long number = 0;
               {
                 // The lock covers only the copy and the count. Serve may wait for seconds, and
                 // holding the lock that long would block every other request to the store.
                 const std::lock_guard guard(store->lock);
                 document = store->document;
                 number = ++store->requests[request.path];
               }
               Serve(request, response, document, number, stopping);
             });
  server.Put("/remote-config/document",
             [store, &signatureKey](const httplib::Request& request, httplib::Response& response) {
               // Capturing by reference works because StoreSigned calls this before it returns,
               // while the request is still alive.
               StoreSigned(request, response, signatureKey, [&](std::string body) {
                 const std::lock_guard guard(store->lock);
                 store->document = std::move(body);
               });
             });
  server.Get(R"(/remote-config/files/(.+))",
             [store, &stopping](const httplib::Request& request, httplib::Response& response) {
               std::optional<std::string> file;
               long number = 0;
               {
                 const std::lock_guard guard(store->lock);
                 if (const auto it = store->files.find(request.matches[1]); it != store->files.end()) file = it->second;
                 number = ++store->requests[request.path];
               }
               Serve(request, response, file, number, stopping);
             });
  server.Put(R"(/remote-config/files/(.+))",
             [store, &signatureKey](const httplib::Request& request, httplib::Response& response) {
               StoreSigned(request, response, signatureKey, [&](std::string body) {
                 const std::lock_guard guard(store->lock);
                 store->files[request.matches[1]] = std::move(body);
               });
             });
}

}  // namespace glimo::backend
