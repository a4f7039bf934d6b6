#pragma once

#include <string>

#include "engine/runtime/event.h"

namespace Calmorren::LiveOps {

// Where a popup's app-link element sends its link; whoever subscribed
// decides what opening it means.
class IAppLinkInvoker {
 public:
  virtual ~IAppLinkInvoker() = default;
  virtual engine::Event<const std::string&>& AppLinkInvoked() = 0;
  virtual void Invoke(const std::string& appLink) = 0;
};

// Raises AppLinkInvoked with the link; neither opens nor checks it.
class AppLinkInvoker final : public IAppLinkInvoker {
 public:
  engine::Event<const std::string&>& AppLinkInvoked() override { return appLinkInvoked_; }
  void Invoke(const std::string& appLink) override { appLinkInvoked_.Raise(appLink); }

 private:
  engine::Event<const std::string&> appLinkInvoked_;
};

}  // namespace Calmorren::LiveOps
