#include "devtools/debug_tools_painter.h"

#include <string>

#include "devtools/api/debug_method.h"
#include "devtools/debug_tools_elements.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace devtools {
namespace {

using engine::Color;
using engine::VisualElement;

const Color kInk = Color::FromHex("#1F2937");
const Color kMuted = Color::FromHex("#6B7280");
const Color kSurface = Color::FromHex("#FFFFFFF5");
const Color kRow = Color::FromHex("#EEF2F7");
const Color kSecondary = Color::FromHex("#3B82F6");

void Edges(engine::StyleEdges& edges, float all) { edges = {all, all, all, all}; }

bool HasClass(const VisualElement& e, std::string_view name) {
  if (const auto* styled = dynamic_cast<const ToolsElement*>(&e)) return styled->classList().Contains(name);
  if (const auto* label = dynamic_cast<const ToolsLabel*>(&e)) return label->classList().Contains(name);
  return false;
}

template <class T>
bool IsField(const VisualElement& e) {
  return dynamic_cast<const ToolsField<T>*>(&e) != nullptr;
}
bool IsAnyField(const VisualElement& e) {
  return IsField<bool>(e) || IsField<int>(e) || IsField<float>(e) || IsField<std::string>(e);
}

// The value a field shows in its box.
std::string FieldText(const VisualElement& e) {
  if (const auto* f = dynamic_cast<const ToolsField<int>*>(&e)) return std::to_string(f->value());
  if (const auto* f = dynamic_cast<const ToolsField<float>*>(&e)) return devtools::detail::DebugText(f->value());
  if (const auto* f = dynamic_cast<const ToolsField<std::string>*>(&e)) return f->value();
  return {};
}

void StyleOne(VisualElement& e) {
  e.style.color = kInk;
  e.style.fontSize = 32;
  if (e.name == "background") {
    e.style.backgroundColor = kSurface;
    Edges(e.style.padding, 48);
  } else if (e.name == "header") {
    e.style.flexDirection = engine::FlexDirection::Row;
    e.style.margin.bottom = 24;
  } else if (e.name == "title") {
    e.style.fontSize = 56;
    e.style.fontStyle = engine::FontStyle::Bold;
    e.style.flexGrow = 1;
  } else if (e.name == "two_pane_view") {
    e.style.flexGrow = 1;
  } else if (e.name == "categories_view") {
    e.style.width = 300;
    e.style.backgroundColor = kRow;
    e.style.margin.right = 24;
    Edges(e.style.padding, 16);
  } else if (e.name == "DebugMethodsScrollView") {
    e.style.flexGrow = 1;
    e.style.flexShrink = 1;
  } else if (e.name == "play_mode_warning") {
    e.style.color = kMuted;
  }
  if (dynamic_cast<ToolsListView*>(e.parent()) != nullptr) e.style.height = 72;
  if (dynamic_cast<ToolsButton*>(&e) != nullptr) {
    e.style.color = Color::White();
    e.style.fontStyle = engine::FontStyle::Bold;
    e.style.height = 96;
    Edges(e.style.padding, 24);
    e.style.margin.top = 8;
  }
  if (HasClass(e, "debug-tools-group-label")) {
    e.style.fontSize = 44;
    e.style.fontStyle = engine::FontStyle::Bold;
    e.style.margin.top = 16;
    e.style.margin.bottom = 16;
  }
  if (HasClass(e, "debug-tools-container")) {
    e.style.backgroundColor = kRow;
    Edges(e.style.padding, 16);
    e.style.margin.bottom = 16;
  }
  if (IsAnyField(e)) {
    e.style.height = 88;
    e.style.flexGrow = 1;
  }
  if (dynamic_cast<ToolsField<std::string>*>(&e) != nullptr && static_cast<ToolsField<std::string>&>(e).multiline)
    e.style.height = 176;
}

engine::GameObject* Box(engine::GameObject* canvas, const VisualElement& e, const engine::Rect& rect) {
  engine::GameObject* object = engine::GameObject::Create(e.name.empty() ? "Element" : e.name, &canvas->transform());
  auto& t = object->AddComponent<engine::RectTransform>();
  t.set_anchorMin({0, 1});
  t.set_anchorMax({0, 1});
  t.set_pivot({0, 1});
  t.set_anchoredPosition({rect.x, -rect.y});
  t.set_sizeDelta({rect.width, rect.height});
  return object;
}

void Text(engine::GameObject* object, const std::string& text, const VisualElement& e, engine::TextAnchor anchor,
          engine::Vector2 min = {0, 0}, engine::Vector2 max = {1, 1}) {
  platform::standin_ui::Label(&object->transform(), text, e.style.fontSize, e.style.color.value_or(kInk), anchor, min,
                              max)
      .set_fontStyle(e.style.fontStyle);
}

void Tap(engine::GameObject* object, std::function<void()> tap, const std::function<void()>& onTapped) {
  object->AddComponent<engine::Button>().onClick().Listen([tap = std::move(tap), onTapped] {
    tap();
    onTapped();
  });
}

void PaintOne(VisualElement& e, engine::GameObject* canvas, const std::function<void()>& onTapped) {
  const engine::Rect& r = e.layout();
  if (r.width <= 0 || r.height <= 0) return;
  engine::GameObject* object = Box(canvas, e, r);
  if (auto* button = dynamic_cast<ToolsButton*>(&e)) {
    object->AddComponent<engine::Image>().set_sprite(
        platform::standin_ui::RoundedSprite({r.width, r.height}, kSecondary, 6, Color::FromHex("#1D4ED8")));
    Text(object, button->text(), e, engine::TextAnchor::MiddleCenter);
    Tap(
        object, [button] { button->Click(); }, onTapped);
    return;
  }
  if (e.style.backgroundColor) object->AddComponent<engine::Image>().set_color(*e.style.backgroundColor);
  if (IsAnyField(e)) {
    const auto& label = static_cast<const engine::TextElement&>(e);
    Text(object, label.text(), e, engine::TextAnchor::MiddleLeft, {0.02f, 0}, {0.45f, 1});
    engine::GameObject* value = engine::GameObject::Create("Value", &object->transform());
    platform::standin_ui::Place(value, {0.47f, 0.1f}, {0.99f, 0.9f});
    if (auto* toggle = dynamic_cast<ToolsToggle*>(&e)) {
      value->AddComponent<engine::Image>().set_color(Color::FromHex(toggle->value() ? "#22C55E" : "#9CA3AF"));
      Text(value, toggle->value() ? "On" : "Off", e, engine::TextAnchor::MiddleCenter);
      if (!toggle->isReadOnly)
        Tap(
            value, [toggle] { toggle->Edit(!toggle->value()); }, onTapped);
      return;
    }
    value->AddComponent<engine::Image>().set_color(Color::White());
    Text(value, FieldText(e), e, engine::TextAnchor::MiddleLeft, {0.03f, 0}, {0.97f, 1});
    return;
  }
  if (auto* list = dynamic_cast<ToolsListView*>(e.parent())) {
    const auto& rows = list->hierarchy();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
      if (rows[static_cast<std::size_t>(i)].get() == &e) {
        if (i == list->selectedIndex()) object->AddComponent<engine::Image>().set_color(Color::FromHex("#FDE68A"));
        Tap(
            object, [list, i] { list->Select(i); }, onTapped);
      }
  }
  if (const auto* text = dynamic_cast<const engine::TextElement*>(&e); text != nullptr && !text->text().empty()) {
    const engine::Vector2 inset{e.style.padding.left / r.width, 0};
    Text(object, text->text(), e, engine::TextAnchor::MiddleLeft, inset, {1, 1});
  }
}

void Walk(VisualElement& e, const std::function<void(VisualElement&)>& visit) {
  if (e.style.display == engine::DisplayStyle::None) return;
  visit(e);
  for (const auto& child : e.hierarchy()) Walk(*child, visit);
}

}  // namespace

void StyleToolsWindow(VisualElement& root) { Walk(root, StyleOne); }

void PaintToolsWindow(engine::Panel& panel, engine::GameObject* canvas, const std::function<void()>& onTapped) {
  if (panel.root() == nullptr) return;
  Walk(*panel.root(), [&](VisualElement& e) { PaintOne(e, canvas, onTapped); });
}

}  // namespace devtools
