#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/visual_element.h"

namespace engine {

// Reads UI documents: nested elements by tag name with attributes in double
// quotes, e.g. <Section border-color="#3B82F6"><Badge text="New"/></Section>.
// Each element is made by its parameterless factory, then the attributes the
// document sets (only those) are copied in; children go to the element's
// content container.
class UIDocumentReader {
 public:
  using Make = std::function<std::unique_ptr<VisualElement>()>;

  // Knows "VisualElement" and "Label".
  UIDocumentReader();
  void Register(std::string tag, Make make);

  // Throws std::invalid_argument (with the offset) on malformed markup or an
  // unknown tag. An attribute an element does not take is logged and skipped.
  [[nodiscard]] std::unique_ptr<VisualElement> Read(std::string_view markup) const;

 private:
  std::map<std::string, Make, std::less<>> factories_;
};

// "true"/"false" attribute values; nullopt for anything else.
[[nodiscard]] std::optional<bool> ParseBoolAttribute(std::string_view value);

}  // namespace engine
