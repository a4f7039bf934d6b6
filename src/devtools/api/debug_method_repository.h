#pragma once

#include <algorithm>
#include <typeindex>
#include <vector>

#include "devtools/api/debug_method.h"

namespace engine {
class PlayerLoop;
}

namespace devtools {

// Every method marked for the developer window, in registration order (a
// loop service: one per run). Entries are never removed.
class DebugMethodRepository {
 public:
  explicit DebugMethodRepository(engine::PlayerLoop& /*loop*/) {}

  // Registers T's marked methods (T::DebugMethods()): static ones, and
  // instance ones bound to `target`, which must outlive the run's use of the
  // window. A type registers once: a second call, even with another object,
  // adds nothing.
  template <class T>
  void Register(T& target) {
    Add<T>(&target);
  }
  // T's marked static methods only; its instance methods are skipped.
  template <class T>
  void Register() {
    Add<T>(nullptr);
  }

  [[nodiscard]] std::vector<DebugMethod>& DebugMethods() { return debugMethods_; }
  [[nodiscard]] const std::vector<DebugMethod>& DebugMethods() const { return debugMethods_; }

 private:
  template <class T>
  void Add(T* target) {
    const std::type_index type(typeid(T));
    if (std::ranges::find(registeredTypes_, type) != registeredTypes_.end()) return;
    for (const DebugMethodAttribute<T>& marked : T::DebugMethods()) {
      if (!marked.isStatic && target == nullptr) continue;
      T* bound = marked.isStatic ? nullptr : target;
      debugMethods_.emplace_back(
          marked.name, marked.category, marked.method, bound,
          [call = marked.call, bound](const std::vector<std::any>& args) { return call(bound, args); },
          marked.customDrawer ? marked.customDrawer() : nullptr);
    }
    registeredTypes_.push_back(type);
  }

  std::vector<DebugMethod> debugMethods_;
  std::vector<std::type_index> registeredTypes_;
};

}  // namespace devtools
