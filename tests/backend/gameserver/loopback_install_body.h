/*
 * Builds the JSON body that the loopback tests send as a handshake, complete enough that a test
 * can change one member and see the effect of that alone.
 */
#pragma once

#include <nlohmann/json.hpp>

namespace glimo::backend {

// A handshake request the loopback game server accepts as an install.
inline nlohmann::json InstallBody() {
  using Json = nlohmann::json;
  // Types matter as much as names: width and height are strings, and a numeric width is answered
  // with 400. Empty lists and objects are spelled out because bare braces would become null.
  return Json{{"token", nullptr},
              {"app_version", "1.0.0"},
              {"idfv", "idfv"},
              {"device_model", "Desktop"},
              {"os", "Linux"},
              {"language_code", "en-US"},
              {"idfa", nullptr},
              {"session_id", 1},
              {"screen", {{"width", "1080"}, {"height", "2400"}, {"dpi", 420.0}}},
              {"utc_offset", "00:00:00"},
              {"attribution", {{"adjust", nullptr}}},
              {"installed_applications", Json::array()},
              {"custom_attributes", Json::object()},
              {"install_mode", nullptr},
              {"set_app_id", ""},
              {"build_variant", "default"},
              {"ram_capacity", 4096},
              {"app_id", "glimo"},
              {"install_id", "install"},
              {"external_id", "external"}};
}

}  // namespace glimo::backend
