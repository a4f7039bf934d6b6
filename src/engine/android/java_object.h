#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/android/java_value.h"

namespace engine::android {

// One Java object: its instance methods and fields by name. On the device
// these forward to Java; on desktop the stand-ins fill them in.
class JavaObject {
 public:
  using Method = std::function<JavaValue(std::span<const JavaValue>)>;

  explicit JavaObject(std::string class_name) : class_name_(std::move(class_name)) {}
  virtual ~JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  [[nodiscard]] const std::string& class_name() const { return class_name_; }

  JavaObject& Define(std::string method, Method implementation);
  JavaObject& SetField(std::string field, JavaValue value);
  [[nodiscard]] bool HasMethod(std::string_view method) const;

  // Throw JavaException ("NoSuchMethodError" / "NoSuchFieldError").
  JavaValue Call(std::string_view method, std::span<const JavaValue> args) const;
  [[nodiscard]] const JavaValue& Get(std::string_view field) const;

 private:
  std::string class_name_;
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

}  // namespace engine::android
