#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/api/i_app_set_id_provider.h"
#include "engine/android/unity_messages.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"

namespace Calmorren::GameServer {

// Platforms without an app-set id: the empty string at once.
class AppSetDataProvider : public IAppSetIdProvider {
 public:
  // The Android provider: the desktop build plays the device through the
  // plug-in stand-ins.
  static std::shared_ptr<IAppSetIdProvider> Create();
  engine::Task<std::string> GetAppSetId() override { return engine::Task<std::string>::FromResult(std::string()); }
};

// Takes the plug-in's answer, sent by message to "Host_AppSetIdReceiver".
class AppSetDataReceiver final : public engine::ComponentBase<AppSetDataReceiver>,
                                 public engine::android::IMessageReceiver {
 public:
  AppSetDataReceiver() = default;
  AppSetDataReceiver(const AppSetDataReceiver&) : AppSetDataReceiver() {}

  engine::Event<const std::string&>& ReceivedAppSetId() { return receivedAppSetId_; }
  void OnCompleted(const std::string& appSetId) { receivedAppSetId_.Raise(appSetId); }
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

 private:
  engine::Event<const std::string&> receivedAppSetId_;
};

// Asks the plug-in for its cached id, else once per run asynchronously;
// every later call gets that first answer, even an empty one.
class AndroidAppSetDataProvider final : public AppSetDataProvider {
 public:
  static constexpr const char* ReceiverName = "Host_AppSetIdReceiver";

  engine::Task<std::string> GetAppSetId() override;
  [[nodiscard]] const std::string& AppSetId() const { return appSetId_; }

 private:
  engine::ObjectRef<AppSetDataReceiver> _receiver;
  std::optional<engine::TaskCompletionSource<std::string>> _taskCompletionSource;
  engine::Subscription receivedSubscription_;
  std::string appSetId_;
};

}  // namespace Calmorren::GameServer
