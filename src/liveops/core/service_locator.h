#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include <fmt/format.h>

#include "foundation/logger_factory.h"
#include "foundation/type_name.h"
#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {

// Live-ops services by exactly the type they were registered under (no
// lookup by base type). A null service is refused with an error line; a
// second registration of a type replaces the first with a warning; an
// unregistered type gives null with an error line.
class ServiceLocator {
 public:
  explicit ServiceLocator(Logging::ILoggerFactory& loggerFactory) : logger_(GetServiceLocatorLogger(loggerFactory)) {}

  template <class T>
  void RegisterService(std::shared_ptr<T> service) {
    if (!service) {
      Write(logger_->Error(), "Trying to register null service.");
      return;
    }
    auto& slot = services_[std::type_index(typeid(T))];
    if (slot) Write(logger_->Warning(), fmt::format("Service {} is already registered. Overwriting.", Name<T>()));
    slot = std::const_pointer_cast<std::remove_const_t<T>>(std::move(service));
  }

  // Whether T is registered; asks without the error line of GetService.
  template <class T>
  [[nodiscard]] bool Has() const {
    return services_.contains(std::type_index(typeid(T)));
  }

  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetService() const {
    const auto found = services_.find(std::type_index(typeid(T)));
    if (found == services_.end()) {
      Write(logger_->Error(), fmt::format("Service {} is not registered.", Name<T>()));
      return nullptr;
    }
    return std::static_pointer_cast<T>(found->second);
  }

 private:
  template <class T>
  static std::string Name() {
    return std::string(ShortTypeName<T>());
  }

  std::shared_ptr<Logging::ILogger<>> logger_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace Calmorren::LiveOps
