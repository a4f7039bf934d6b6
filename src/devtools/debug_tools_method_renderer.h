#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/api/debug_method.h"
#include "engine/ui/visual_element.h"

namespace devtools {

// Draws one registered method for the tools window, by what it returns and
// takes: a button for a method returning nothing or a task, a toggle for a
// bool, a read-only text field (multi-line for a string) for any other
// result, read while drawing; a form of fields with "Execute" for a method
// with parameters; or the method's own drawer.
class DebugToolsMethodRenderer {
 public:
  // None when a custom drawer gives none.
  [[nodiscard]] std::unique_ptr<engine::VisualElement> RenderDebugMethod(DebugMethod& debugMethod) const;

  // An editor for a value of `type` starting at `value`; a label saying it
  // is unsupported for other types.
  static std::unique_ptr<engine::VisualElement> CreateField(const std::string& label, const DebugType& type,
                                                            const std::any& value,
                                                            std::function<void(std::any)> onValueChanged);
  // Each raw value as its parameter's type; a value that does not convert
  // stays empty, with a warning naming the parameter.
  static std::vector<std::any> ConvertParameterValues(const std::vector<DebugParameterInfo>& parameterInfos,
                                                      const std::vector<std::any>& rawValues);

 private:
  static void RenderMethodWithoutParameters(const DebugMethod& debugMethod, engine::VisualElement& container);
  static void RenderMethodWithParameters(DebugMethod& debugMethod, engine::VisualElement& container);
};

}  // namespace devtools
