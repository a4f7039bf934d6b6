#pragma once

#include <any>
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace engine {
class VisualElement;
}

namespace devtools {

class DebugMethod;

// Builds the developer window's UI for one debug method in place of the
// window's own drawing.
class IDebugMethodDrawer {
 public:
  virtual ~IDebugMethodDrawer() = default;
  // None for no root, or a root of a type the drawer does not draw into.
  virtual engine::VisualElement* CreateUi(const DebugMethod& debugMethod, engine::VisualElement* root) = 0;
};

// A drawer for roots of one element type; other roots get nothing.
template <class TUiElement>
class DebugMethodDrawer : public IDebugMethodDrawer {
 public:
  engine::VisualElement* CreateUi(const DebugMethod& debugMethod, engine::VisualElement* root) final {
    auto* typed = dynamic_cast<TUiElement*>(root);
    return typed != nullptr ? &CreateUi(debugMethod, *typed) : nullptr;
  }
  // Never none.
  virtual TUiElement& CreateUi(const DebugMethod& debugMethod, TUiElement& root) = 0;
};

// What the window knows of a parameter's or a result's type.
enum class DebugTypeKind { Void, Task, Bool, Int, Float, String, Other };

struct DebugType {
  DebugTypeKind kind = DebugTypeKind::Void;
  // The short name, for types the window cannot edit.
  std::string name;
};

struct DebugParameterInfo {
  std::string name;
  DebugType type;
};

// The method itself: its name in code, result and parameters.
struct DebugMethodInfo {
  std::string name;
  DebugType returnType;
  std::vector<DebugParameterInfo> parameters;
};

// A call's result: the value as the method returned it (a reference as a
// std::reference_wrapper; empty for none) and its text form.
struct DebugResult {
  std::any value;
  std::string text;
};

namespace detail {

template <class T>
DebugType DebugTypeOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<U>)
    return {DebugTypeKind::Void, "void"};
  else if constexpr (std::is_same_v<U, bool>)
    return {DebugTypeKind::Bool, "bool"};
  else if constexpr (std::is_same_v<U, int>)
    return {DebugTypeKind::Int, "int"};
  else if constexpr (std::is_same_v<U, float>)
    return {DebugTypeKind::Float, "float"};
  else if constexpr (std::is_same_v<U, std::string>)
    return {DebugTypeKind::String, "string"};
  else if constexpr (requires { typename U::promise_type; })
    return {DebugTypeKind::Task, "Task"};
  else
    return {DebugTypeKind::Other, typeid(U).name()};
}

template <class R>
std::string DebugText(const R& value) {
  if constexpr (std::is_same_v<R, bool>)
    return value ? "True" : "False";
  else if constexpr (std::is_same_v<R, std::string>)
    return value;
  else if constexpr (requires(std::ostream & out) { out << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else
    return {};
}

// Empty arguments are the parameter type's default.
template <class P>
std::remove_cvref_t<P> Argument(const std::any& raw) {
  using U = std::remove_cvref_t<P>;
  if (!raw.has_value()) return U{};
  return std::any_cast<U>(raw);
}

template <class R, class Call>
DebugResult Result(Call&& call) {
  if constexpr (std::is_void_v<R>) {
    call();
    return {};
  } else if constexpr (std::is_lvalue_reference_v<R>) {
    R value = call();
    return {std::any(std::ref(value)), DebugText(value)};
  } else if constexpr (requires { typename R::promise_type; }) {
    // Started and left to run: the window does not wait for it.
    call().Forget();
    return {};
  } else {
    R value = call();
    std::string text = DebugText(value);
    return {std::any(std::move(value)), std::move(text)};
  }
}

template <class... P, std::size_t... I>
std::vector<DebugParameterInfo> Parameters(const std::array<const char*, sizeof...(P)>& names,
                                           std::index_sequence<I...>) {
  return {DebugParameterInfo{names[I], DebugTypeOf<P>()}...};
}

}  // namespace detail

// How a class marks one of its public methods for the developer window
// (C++ has no attributes: the class lists them in a static DebugMethods()):
// display name, category, the method, and an optional drawer. Parameter
// names are given with the method.
template <class T>
struct DebugMethodAttribute {
  using Drawer = std::function<std::shared_ptr<IDebugMethodDrawer>()>;

  std::string name;
  std::string category;
  DebugMethodInfo method;
  // Static methods are called without an object.
  bool isStatic = false;
  std::function<DebugResult(T*, const std::vector<std::any>&)> call;
  Drawer customDrawer;

  template <class R, class... P>
  static DebugMethodAttribute Method(std::string name, std::string category, std::string codeName, R (T::*method)(P...),
                                     std::array<const char*, sizeof...(P)> names = {}, Drawer drawer = {}) {
    return Make<R, P...>(
        std::move(name), std::move(category), std::move(codeName), names, false,
        [method](T* target, const std::vector<std::any>& args) {
          return Invoke<R, P...>([&](auto&&... a) -> R { return (target->*method)(a...); }, args);
        },
        std::move(drawer));
  }
  template <class R, class... P>
  static DebugMethodAttribute Method(std::string name, std::string category, std::string codeName,
                                     R (T::*method)(P...) const, std::array<const char*, sizeof...(P)> names = {},
                                     Drawer drawer = {}) {
    return Make<R, P...>(
        std::move(name), std::move(category), std::move(codeName), names, false,
        [method](T* target, const std::vector<std::any>& args) {
          return Invoke<R, P...>([&](auto&&... a) -> R { return (target->*method)(a...); }, args);
        },
        std::move(drawer));
  }
  template <class R, class... P>
  static DebugMethodAttribute Static(std::string name, std::string category, std::string codeName, R (*function)(P...),
                                     std::array<const char*, sizeof...(P)> names = {}, Drawer drawer = {}) {
    return Make<R, P...>(
        std::move(name), std::move(category), std::move(codeName), names, true,
        [function](T* /*target*/, const std::vector<std::any>& args) {
          return Invoke<R, P...>([&](auto&&... a) -> R { return function(a...); }, args);
        },
        std::move(drawer));
  }

 private:
  template <class R, class... P, class Call>
  static DebugResult Invoke(Call&& call, const std::vector<std::any>& args) {
    return InvokeWith<R, P...>(call, args, std::index_sequence_for<P...>{});
  }
  template <class R, class... P, class Call, std::size_t... I>
  static DebugResult InvokeWith(Call& call, const std::vector<std::any>& args, std::index_sequence<I...>) {
    const auto at = [&](std::size_t i) -> const std::any& {
      static const std::any kNone;
      return i < args.size() ? args[i] : kNone;
    };
    return detail::Result<R>([&]() -> R { return call(detail::Argument<P>(at(I))...); });
  }
  template <class R, class... P>
  static DebugMethodAttribute Make(std::string name, std::string category, std::string codeName,
                                   const std::array<const char*, sizeof...(P)>& names, bool isStatic,
                                   std::function<DebugResult(T*, const std::vector<std::any>&)> call, Drawer drawer) {
    std::array<const char*, sizeof...(P)> filled = names;
    for (const char*& n : filled)
      if (n == nullptr) n = "";
    return {std::move(name),
            std::move(category),
            {std::move(codeName), detail::DebugTypeOf<R>(),
             detail::Parameters<P...>(filled, std::index_sequence_for<P...>{})},
            isStatic,
            std::move(call),
            std::move(drawer)};
  }
};

// One registered method, bound to the object it is called on (none for a
// static one), with a value slot per parameter, empty until edited.
class DebugMethod {
 public:
  using Call = std::function<DebugResult(const std::vector<std::any>&)>;

  DebugMethod(std::string name, std::string category, DebugMethodInfo method, const void* target, Call call,
              std::shared_ptr<IDebugMethodDrawer> customDrawer)
      : name_(std::move(name)),
        category_(std::move(category)),
        method_(std::move(method)),
        target_(target),
        call_(std::move(call)),
        parameterValues_(method_.parameters.size()),
        customDrawer_(std::move(customDrawer)) {}

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::string& Category() const { return category_; }
  [[nodiscard]] const DebugMethodInfo& MethodInfo() const { return method_; }
  [[nodiscard]] const void* TargetInstance() const { return target_; }
  [[nodiscard]] const std::vector<DebugParameterInfo>& Parameters() const { return method_.parameters; }
  [[nodiscard]] std::vector<std::any>& ParameterValues() { return parameterValues_; }
  [[nodiscard]] const std::vector<std::any>& ParameterValues() const { return parameterValues_; }
  [[nodiscard]] IDebugMethodDrawer* CustomDrawer() const { return customDrawer_.get(); }
  // Calls the method with arguments of its parameters' types (an empty one
  // is the type's default).
  DebugResult Invoke(const std::vector<std::any>& arguments = {}) const { return call_(arguments); }

 private:
  std::string name_;
  std::string category_;
  DebugMethodInfo method_;
  const void* target_;
  Call call_;
  std::vector<std::any> parameterValues_;
  std::shared_ptr<IDebugMethodDrawer> customDrawer_;
};

}  // namespace devtools
