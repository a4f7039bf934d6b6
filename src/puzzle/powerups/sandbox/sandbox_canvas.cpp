/*
 * Builds the UI pieces that the sandbox's bar, buttons and overlays share. A caller starts with a
 * canvas root, hangs rects under it and puts labels on those. The caller keeps the root and
 * destroys it when done.
 */
#include "puzzle/powerups/sandbox/sandbox_canvas.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace puzzle::sandbox_ui {

engine::GameObject* CreateOverlayCanvas(const std::string& name, int order) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_sortingLayerName("UI");
  canvas.set_sortingOrder(order);
  root->AddComponent<engine::GraphicRaycaster>();
  return root;
}

engine::GameObject* CreateRect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 offset, engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  auto& rect = object->AddComponent<engine::RectTransform>();
  // Equal anchors pin the rect to a single point of its parent, which makes sizeDelta its full
  // size.
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition(offset);
  rect.set_sizeDelta(size);
  return object;
}

engine::TextLabel& AddLabel(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color) {
  engine::GameObject* child = engine::GameObject::Create("Label", &object.transform());
  child->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  auto& label = child->AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_color(color);
  label.set_fontSize(fontSize);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  // A hit on the text would name the label's object instead of the one behind it. The shuffle
  // overlay relies on this: a hit on its hint would count as something other than the dim.
  label.set_raycastTarget(false);
  return label;
}

}  // namespace puzzle::sandbox_ui
