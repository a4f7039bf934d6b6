#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/android/java_value.h"

namespace engine::android {

// The implementation of one Java class: its static methods by name. On the
// device these forward to Java; on desktop they are our stand-ins.
class JavaClass {
 public:
  using Method = std::function<JavaValue(std::span<const JavaValue>)>;

  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  virtual ~JavaClass() = default;
  JavaClass(const JavaClass&) = delete;
  JavaClass& operator=(const JavaClass&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }

  // Adds or replaces a static method.
  JavaClass& Define(std::string method, Method implementation);
  [[nodiscard]] bool HasMethod(std::string_view method) const;

  // Throws JavaException ("NoSuchMethodError") when the method is missing.
  JavaValue CallStatic(std::string_view method, std::span<const JavaValue> args) const;

 private:
  std::string name_;
  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace engine::android
