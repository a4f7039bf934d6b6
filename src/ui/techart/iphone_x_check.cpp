/*
 * Adds a relative offset to one layout property and takes it off again as the safe area comes and
 * goes. NeedToApplyAdjustment decides, UpdateAdjustment acts only on a change, and DoAdjustment
 * writes to the property selected by the mode. The adjustmentEnabled_ flag records whether the
 * offset is currently in place, and ForceApply shares it.
 */
#include "ui/techart/iphone_x_check.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace CalMorren::UI {

bool IPhoneXCheck::NeedToApplyAdjustment() {
  // Switching on the integer allows a case for 0, which is no enumerator of SafeArea; it logs an
  // error and asks for no adjustment.
  switch (static_cast<int>(safeArea)) {
    case static_cast<int>(SafeArea::Top): return manager().HasTopSafeArea();
    case static_cast<int>(SafeArea::Bottom): return manager().HasBottomSafeArea();
    case 0: engine::Log::Error("[IPhoneXCheck] Please update safe area value to either Top or Bottom"); return false;
    default: return false;
  }
}

void IPhoneXCheck::UpdateAdjustment(bool newValue) {
  // Offsets accumulate, so a repeated call with the same state must not reach DoAdjustment. With
  // padding 40 the property moves by +40, then by -40 on the way back; padding has to keep its
  // value in between.
  if (newValue == adjustmentEnabled_) return;
  DoAdjustment(newValue ? padding : -padding);
  adjustmentEnabled_ = newValue;
}

void IPhoneXCheck::DoAdjustment(float paddingOffset) {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  auto* element = gameObject().GetComponent<engine::LayoutElement>();
  auto* group = gameObject().GetComponent<engine::LayoutGroup>();
  auto changePadding = [&](float engine::RectOffset::*edge) {
    if (group == nullptr) return;
    engine::RectOffset offsets = group->padding();
    // Whole units only, cut towards zero: 10.7 adds 10 and -10.7 takes off 10, so undoing matches
    // applying.
    offsets.*edge += static_cast<float>(static_cast<int>(paddingOffset));
    group->set_padding(offsets);
    group->SetLayout();
  };
  switch (mode) {
    case Mode::Position:
      rect->set_anchoredPosition(rect->anchoredPosition() + engine::Vector2{0, paddingOffset});
      break;
    case Mode::PreferredHeight:
      if (element != nullptr) element->set_preferredHeight(element->preferredHeight() + paddingOffset);
      break;
    case Mode::TopPadding: rect->set_offsetMax(rect->offsetMax() + engine::Vector2{0, paddingOffset}); break;
    case Mode::BottomPadding: rect->set_offsetMin(rect->offsetMin() + engine::Vector2{0, paddingOffset}); break;
    case Mode::LayoutGroupTopPadding: changePadding(&engine::RectOffset::top); break;
    case Mode::LayoutGroupBottomPadding: changePadding(&engine::RectOffset::bottom); break;
    case Mode::Height: rect->set_sizeDelta(rect->sizeDelta() + engine::Vector2{0, paddingOffset}); break;
    case Mode::MinHeight:
      if (element != nullptr) element->set_minHeight(element->minHeight() + paddingOffset);
      break;
    case Mode::Width: rect->set_sizeDelta(rect->sizeDelta() + engine::Vector2{paddingOffset, 0}); break;
  }
}

void IPhoneXCheck::ForceApply() {
  for (IPhoneXCheck* check : engine::GameObject::FindObjectsByType<IPhoneXCheck>(/*include_inactive=*/true)) {
    // Skips checks whose offset is already in place. The safe area is not consulted, and setting
    // the flag lets a later UpdateAdjustment(false) remove the offset.
    if (check->adjustmentEnabled_) continue;
    check->DoAdjustment(check->padding);
    check->adjustmentEnabled_ = true;
  }
}

}  // namespace CalMorren::UI
