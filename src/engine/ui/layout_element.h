#pragma once

#include "engine/runtime/component.h"
#include "engine/ui/layout_solver.h"

namespace engine {

// What a component on an object asks of the layout group above it along
// an axis (text, images and nested groups answer from their content).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  [[nodiscard]] virtual LayoutSizes LayoutWidth() const = 0;
  [[nodiscard]] virtual LayoutSizes LayoutHeight() const = 0;
};

// Overrides the sizes the content asks for; a negative value leaves that
// one to the content. An ignored object is left where it is.
class LayoutElement : public ComponentBase<LayoutElement> {
 public:
  [[nodiscard]] bool ignoreLayout() const { return ignore_layout_; }
  void set_ignoreLayout(bool value) { SetLayoutInput(ignore_layout_, value); }
  [[nodiscard]] float minWidth() const { return width_.min; }
  void set_minWidth(float v) { SetLayoutInput(width_.min, v); }
  [[nodiscard]] float minHeight() const { return height_.min; }
  void set_minHeight(float v) { SetLayoutInput(height_.min, v); }
  [[nodiscard]] float preferredWidth() const { return width_.preferred; }
  void set_preferredWidth(float v) { SetLayoutInput(width_.preferred, v); }
  [[nodiscard]] float preferredHeight() const { return height_.preferred; }
  void set_preferredHeight(float v) { SetLayoutInput(height_.preferred, v); }
  [[nodiscard]] float flexibleWidth() const { return width_.flexible; }
  void set_flexibleWidth(float v) { SetLayoutInput(width_.flexible, v); }
  [[nodiscard]] float flexibleHeight() const { return height_.flexible; }
  void set_flexibleHeight(float v) { SetLayoutInput(height_.flexible, v); }

  // `content` with this element's set values put over it.
  [[nodiscard]] LayoutItem Override(LayoutItem content) const;

 private:
  bool ignore_layout_ = false;
  LayoutSizes width_{-1, -1, -1};
  LayoutSizes height_{-1, -1, -1};
};

}  // namespace engine
