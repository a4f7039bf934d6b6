#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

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

// How a class marks one of its public methods for the developer window:
// display name, category, an optional drawer and the call itself.
template <class T>
struct DebugMethodAttribute {
  std::string name;
  std::string category;
  std::function<std::any(T&)> call;
  // Makes the custom drawer; none for the window's own drawing.
  std::function<std::shared_ptr<IDebugMethodDrawer>()> customDrawer;
};

// One registered method, bound to the object it is called on.
class DebugMethod {
 public:
  DebugMethod(std::string name, std::string category, std::function<std::any()> invoke,
              std::shared_ptr<IDebugMethodDrawer> customDrawer)
      : name_(std::move(name)),
        category_(std::move(category)),
        invoke_(std::move(invoke)),
        customDrawer_(std::move(customDrawer)) {}

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::string& Category() const { return category_; }
  [[nodiscard]] IDebugMethodDrawer* CustomDrawer() const { return customDrawer_.get(); }
  // Calls the method on its object; the result as the method returns it.
  [[nodiscard]] std::any Invoke() const { return invoke_(); }

 private:
  std::string name_;
  std::string category_;
  std::function<std::any()> invoke_;
  std::shared_ptr<IDebugMethodDrawer> customDrawer_;
};

}  // namespace devtools
