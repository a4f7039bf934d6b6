#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "device/push/push_notifications.h"
#include "device/recording_analytics.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/http/http_status_code.h"
#include "foundation/memory_data_sources.h"
#include "platform/push/desktop_notification_manager.h"

namespace Calmorren::PushNotifications::testing {

// The push service: keeps each body and accepts it at once.
class RecordingPushService final : public Http::IHttpConnection {
 public:
  engine::Task<Http::HttpResponse<>> Send(std::string path, std::optional<std::string> data, Http::HttpMethod,
                                          engine::CancellationToken) override {
    // Path and body are joined by one space, so a test can check either with a plain text search.
    // A missing body leaves the path and the space.
    bodies.push_back(path + " " + data.value_or(""));
    // The task is already complete, so a submission needs no extra frame to get its answer.
    return engine::Task<Http::HttpResponse<>>::FromResult(Http::HttpResponse<>(Http::HttpStatusCode::OK, "{}"));
  }
  std::vector<std::string> bodies;
};

// One run of the push package over the desktop stand-ins.
class PushFixture : public ::testing::Test {
 protected:
  PushFixture() {
    // Removes preferences that an earlier test may have left behind, which would otherwise be read
    // as this test's state.
    engine::PlayerPrefs::DeleteAll();
    loggers_.Settings().SetLogLevel(Logging::LogLevel::Info);
  }

  void Frames(int count, double delta = 1.0 / 60.0) { loop_.StepFrames(count, delta); }
  // Starts the facade, as the host's initialisation does.
  void Start() {
    push_->Init();
    // Gives the token request made during Init the frames it needs to deliver its result.
    Frames(2);
  }
  void Focus(bool hasFocus) { focus_.Raise(hasFocus); }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder data_;
  engine::PlayerLoop loop_;
  Logging::LoggerFactory loggers_;
  std::shared_ptr<platform::push::DesktopNotificationManager> manager_ =
      std::make_shared<platform::push::DesktopNotificationManager>(std::optional<std::string>("tok-7a1f"));
  std::shared_ptr<platform::push::DesktopNotificationSettings> settings_ =
      std::make_shared<platform::push::DesktopNotificationSettings>();
  // Both Java classes are registered before the objects below are built and, as members are
  // destroyed in reverse order, unregistered after them.
  engine::android::ScopedJavaClass scopedManager_{manager_};
  engine::android::ScopedJavaClass scopedSettings_{settings_};
  // State 1 means allowed: a test that asks for permission without changing it is granted.
  std::shared_ptr<platform::push::DesktopNotificationPermission> system_ =
      std::make_shared<platform::push::DesktopNotificationPermission>(1);
  std::shared_ptr<RecordingPushService> service_ = std::make_shared<RecordingPushService>();
  std::shared_ptr<device::testing::RecordingAnalytics> analytics_ =
      std::make_shared<device::testing::RecordingAnalytics>();
  // Must be declared before proxy_, which takes it in its constructor; raising it stands for the
  // app gaining or losing focus.
  engine::Event<bool> focus_;
  std::shared_ptr<Data::InMemoryDataSource<Proxy::Host::HostPushNotificationsData>> stored_ =
      std::make_shared<Data::InMemoryDataSource<Proxy::Host::HostPushNotificationsData>>();
  std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy_ =
      std::make_shared<Proxy::Host::HostPushNotificationsProxy>(
          stored_,
          std::make_shared<Proxy::Host::PushTokenSubmitter>(
              service_,
              [] {
                return Proxy::Host::PushAppIdentity{"glimo-app", "install-42", "release"};
              }),
          nullptr, focus_, loggers_);
  std::shared_ptr<AndroidPushNotificationsPermissions> permissions_ =
      std::make_shared<AndroidPushNotificationsPermissions>(proxy_, system_, loggers_);
  std::shared_ptr<AndroidRemotePushNotifications> remote_ =
      std::make_shared<AndroidRemotePushNotifications>(proxy_, permissions_, loggers_);
  std::shared_ptr<platform::push::DesktopLocalNotifications> localPlatform_ =
      std::make_shared<platform::push::DesktopLocalNotifications>();
  std::shared_ptr<AndroidLocalNotifications> local_ =
      std::make_shared<AndroidLocalNotifications>(proxy_, localPlatform_, loggers_);
  // The sender gets the proxy's own submitter instead of a second one, so its submissions land in
  // service_.
  std::shared_ptr<PushNotifications> push_ = std::make_shared<PushNotifications>(
      permissions_, local_, remote_,
      std::make_shared<PushTokenSender>(proxy_->Submitter(), "Android OS 14 / API-34", loggers_), analytics_, loggers_);
};

}  // namespace Calmorren::PushNotifications::testing
