#pragma once

#include <memory>
#include <utility>

#include "analytics/api/i_analytics.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/i_session_info_provider.h"
#include "device/api/i_google_cmp_manager.h"
#include "device/api/i_native_popup.h"
#include "device/api/i_push_notifications.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/logger_factory.h"

// The composers the host builds that have no package of their own yet, or
// whose package is the game's. Those marked "waiting" stand in until their
// subsystem exists: they keep the arguments they are given and do nothing
// beyond what their services promise before it exists.
namespace Calmorren::Host {

// A composer class that is not itself an IHostComposer, wrapped so that the
// host can initialise it in its turn.
template <class T>
class ComposerOf final : public Builder::IHostComposer {
 public:
  template <class... Args>
  explicit ComposerOf(Args&&... args) : composer_(std::forward<Args>(args)...) {}
  void Initialize() override {
    if constexpr (requires { composer_.Initialize(); }) composer_.Initialize();
  }
  T& operator*() { return composer_; }
  T* operator->() { return &composer_; }

 private:
  T composer_;
};

// The native alert dialogs through the Android plug-in.
class NativePopupComposer final : public Builder::IHostComposer {
 public:
  NativePopupComposer();
  const std::shared_ptr<NativePopup::INativePopup> NativePopup;
};

// The consent form manager over the consent plug-in.
class GoogleCmpComposer final : public Builder::IHostComposer {
 public:
  GoogleCmpComposer();
  const std::shared_ptr<GoogleCMP::IGoogleCmpManager> GoogleCmpManager;
};

}  // namespace Calmorren::Host
