/*
 * Resolves the screen density through a chain of fallbacks, fetching the remote overrides lazily
 * and replacing them on each update notification.
 */
#include "ui/techart/kvr_screen.h"

#include <stdexcept>

#include "ui/techart/screen_density_table.h"

namespace CalMorren::TechArt {

float KVRScreen::dpi() {
  if (!initialized_ && proxy_) {
    try {
      // Both calls come before the flag is set, so a std::logic_error from either leaves it false
      // and the next read tries again.
      UpdateOverrides();
      updated_ = proxy_->SubscribeRemoteConfigUpdated([this] { UpdateOverrides(); });
      initialized_ = true;
    } catch (const std::logic_error&) {
      // Remote configuration is not initialised yet: no overrides until a later read.
    }
  }
  const std::string& model = screen_.deviceModel();
  if (const auto it = overrides_.densities.find(model); it != overrides_.densities.end()) return it->second;
  if (const auto density = BuiltInScreenDensity(model)) return *density;
  const float reported = screen_.dpi();
  return reported > 0 ? reported : kUnknownDensity;
}

void KVRScreen::UpdateOverrides() {
  if (proxy_) overrides_ = proxy_->GetDpiOverrides();
}

}  // namespace CalMorren::TechArt
