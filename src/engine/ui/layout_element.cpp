/*
 * Puts a LayoutElement's set sizes over those its content asks for, field by field.
 */
#include "engine/ui/layout_element.h"

namespace engine {
namespace {
// Zero counts as set: preferred 0 over content 80 gives 0, while -1 keeps 80.
LayoutSizes Over(LayoutSizes content, LayoutSizes set) {
  if (set.min >= 0) content.min = set.min;
  if (set.preferred >= 0) content.preferred = set.preferred;
  if (set.flexible >= 0) content.flexible = set.flexible;
  return content;
}
}  // namespace

LayoutItem LayoutElement::Override(LayoutItem content) const {
  content.width = Over(content.width, width_);
  content.height = Over(content.height, height_);
  return content;
}

}  // namespace engine
