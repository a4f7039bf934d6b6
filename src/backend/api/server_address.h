#pragma once

#include <string_view>

namespace Calmorren::AppInfo {

// Whether the game may talk to the server at `uri`: HTTPS anywhere, plain
// HTTP only on this machine (the loopback development server). Everything
// the game server and the analytics endpoint get carries the signature and
// the player's token, which must not cross a network in the clear.
inline bool IsAllowedServerAddress(std::string_view uri) {
  if (uri.starts_with("https://")) return true;
  constexpr std::string_view kHttp = "http://";
  if (!uri.starts_with(kHttp)) return false;
  const std::string_view rest = uri.substr(kHttp.size());
  const std::string_view host =
      rest.starts_with('[') ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find_first_of(":/?#"));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace Calmorren::AppInfo
