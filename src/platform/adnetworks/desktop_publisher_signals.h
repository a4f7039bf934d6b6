#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"

namespace platform::adnetworks {

// The desktop stand-in of a network plug-in's publisher-signals class:
// "getInstance" gives the one instance, whose "set"(name, value),
// "setLast30DaysUserPltvUsd"(value) and "clearAll"() are recorded as text,
// e.g. "set(s_dep_rew, 3)", "set(abp_10_int, 0.0025)", "set(ua_type, \"paid\")".
class DesktopPublisherSignals final : public engine::android::JavaClass {
 public:
  explicit DesktopPublisherSignals(std::string className);
  [[nodiscard]] const std::vector<std::string>& calls() const { return *calls_; }

 private:
  std::shared_ptr<std::vector<std::string>> calls_ = std::make_shared<std::vector<std::string>>();
};

// Liftoff's and InMobi's.
void RegisterDesktopPublisherSignals(engine::android::JavaClassRegistry& registry);

}  // namespace platform::adnetworks
