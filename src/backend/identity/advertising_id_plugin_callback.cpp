/*
 * Routes a plug-in message to its handler by method name, and returns false for a name without
 * one.
 */
#include "backend/identity/advertising_id_plugin_callback.h"

namespace Calmorren::AdvertisingId {

bool AdvertisingIdPluginCallback::ReceiveMessage(std::string_view method, const std::string& text) {
  if (method == "OnSuccess") {
    OnSuccess(text);
  } else if (method == "OnError") {
    OnError(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace Calmorren::AdvertisingId
