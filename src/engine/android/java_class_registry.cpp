#include "engine/android/java_class_registry.h"

#include "engine/android/desktop_stand_ins.h"

namespace engine::android {

JavaClassRegistry& JavaClassRegistry::Default() {
  static JavaClassRegistry instance;
  static const bool installed = (RegisterDesktopStandIns(instance), true);
  (void)installed;
  return instance;
}

std::shared_ptr<JavaClass> JavaClassRegistry::Register(std::shared_ptr<JavaClass> implementation) {
  const std::string name = implementation->name();
  return Replace(name, std::move(implementation));
}

std::shared_ptr<JavaClass> JavaClassRegistry::Replace(const std::string& name,
                                                      std::shared_ptr<JavaClass> implementation) {
  auto it = classes_.find(name);
  std::shared_ptr<JavaClass> previous = it == classes_.end() ? nullptr : it->second;
  if (implementation)
    classes_.insert_or_assign(name, std::move(implementation));
  else if (it != classes_.end())
    classes_.erase(it);
  return previous;
}

std::shared_ptr<JavaClass> JavaClassRegistry::Find(std::string_view name) const {
  const auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

ScopedJavaClass::ScopedJavaClass(std::shared_ptr<JavaClass> implementation)
    : current_(std::move(implementation)), previous_(JavaClassRegistry::Default().Register(current_)) {}

ScopedJavaClass::~ScopedJavaClass() { JavaClassRegistry::Default().Replace(current_->name(), previous_); }

}  // namespace engine::android
