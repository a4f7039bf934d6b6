#pragma once

#include <atomic>

namespace httplib {
class Server;
}

namespace glimo::backend {

// Routes that exercise HTTP clients:
//   /echo/...          any method: the request as JSON (method, path, query,
//                      headers, body)
//   /status/<code>     that status; body from ?body= or a small JSON error
//   /slow?ms=N         answers {"slow":true} after N ms (at most 10 s)
//   /drop              announces a body, sends half of it and hangs up
//   /malformed         200 with text that is not JSON
//   /ping              200 "pong" (the connectivity probe)
//   /files/<name>      generated file content; "<x>.gz" is gzip of <x>'s
//                      content; ?size=N bytes, ?delay_ms=N, ?drop=1 cuts it
//                      off half way, ?status=N answers that status
// Waits stop early once `stopping` is set, so the server shuts down fast.
void RegisterTestRoutes(httplib::Server& server, const std::atomic<bool>& stopping);

}  // namespace glimo::backend
