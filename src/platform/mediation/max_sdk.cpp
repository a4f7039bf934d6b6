/*
 * Maps the mediation's numeric error codes to their names.
 */
#include "platform/mediation/max_sdk.h"

namespace platform::mediation {

std::optional<std::string_view> MaxErrorCodeName(int code) {
  // Casting an unlisted number is well defined because the enum has a fixed underlying type; it
  // matches no case and reaches the nullopt below.
  switch (static_cast<MaxErrorCode>(code)) {
    case MaxErrorCode::Unspecified: return "Unspecified";
    case MaxErrorCode::NoFill: return "NoFill";
    case MaxErrorCode::NoNetwork: return "NoNetwork";
    case MaxErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case MaxErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
  }
  return std::nullopt;
}

}  // namespace platform::mediation
