#pragma once

#include <memory>
#include <optional>

#include "analytics/api/i_firebase_initializer.h"
#include "analytics/host/process_once.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "foundation/logger.h"
#include "platform/firebase/firebase_analytics.h"

namespace Calmorren::Analytics {

// The one dependency check shared by every user of the analytics SDK in the
// process: the first Init starts it, every other call shares its result.
class FirebaseInitializer final : public IFirebaseInitializer {
 public:
  FirebaseInitializer(std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase,
                      std::shared_ptr<Logging::ILogger<>> logger);

  // True when the SDK's dependencies are available.
  engine::Task<bool> Init() override;
  [[nodiscard]] bool IsFirebaseAvailable() const override { return available_; }

  [[nodiscard]] platform::firebase::FirebaseAnalytics& Firebase() const { return *firebase_; }
  // The analytics sink's start-up runs once per process, whatever the number of sinks.
  ProcessOnce& SinkStartup() { return sinkStartup_; }

 private:
  engine::Task<bool> RunCheck();

  std::shared_ptr<platform::firebase::FirebaseAnalytics> firebase_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::optional<engine::TaskCompletionSource<bool>> result_;
  bool available_ = false;
  ProcessOnce sinkStartup_;
};

}  // namespace Calmorren::Analytics
