/*
 * Registers a builder that turns a JSON style resource into a button object with a stretched label
 * child. The builder loads and parses the whole style first and returns null if that fails, so
 * callers must expect null. The style is requested again on each build rather than kept here.
 */
#include "engine/ui/demo_button_prefab.h"

#include <optional>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

constexpr std::string_view kStyle = "Demo/ButtonStyle";

// LoadStyle fills this by position, so the order of the fields must match the order of the values
// there.
struct ButtonStyle {
  Vector2 size;
  Color color;
  std::string label;
  Color label_color;
  float font_size;
};

// Read before anything is built, so a bad style leaves no half-made object.
std::optional<ButtonStyle> LoadStyle() {
  const auto asset = Resources::Load<JsonAsset>(kStyle);
  if (!asset) return std::nullopt;
  try {
    const auto& v = asset->value();
    // at() throws on a missing key or index and get() on a wrong type. Both exceptions derive from
    // the type caught below, so such a mistake in the style is logged and ends in an empty result.
    return ButtonStyle{{v.at("size").at(0).get<float>(), v.at("size").at(1).get<float>()},
                       Color::FromHex(v.at("color").get<std::string>().c_str()),
                       v.at("label").get<std::string>(),
                       Color::FromHex(v.at("label_color").get<std::string>().c_str()),
                       v.at("font_size").get<float>()};
  } catch (const nlohmann::json::exception& error) {
    Log::Error("Demo button: bad style \"" + std::string(kStyle) + "\": " + error.what());
    return std::nullopt;
  }
}

GameObject* BuildDemoButton(Transform* parent) {
  const auto style = LoadStyle();
  if (!style) return nullptr;
  GameObject* button = GameObject::Create("DemoButton", parent);
  // The label is created with this rect as its parent, so the rect has to be added first.
  auto& rect = button->AddComponent<RectTransform>();
  rect.set_sizeDelta(style->size);
  button->AddComponent<Image>().set_color(style->color);
  button->AddComponent<Button>();

  GameObject* label_object = GameObject::Create("Label", &rect);
  label_object->AddComponent<RectTransform>().set_layout(AnchoredRect::Stretch());
  auto& label = label_object->AddComponent<TextLabel>();
  label.set_text(style->label);
  label.set_color(style->label_color);
  label.set_fontSize(style->font_size);
  label.set_fontStyle(FontStyle::Bold);
  label.set_alignment(TextAnchor::MiddleCenter);
  // The label covers the button, so it is taken out of raycasting and the hit lands on the
  // button's own image.
  label.set_raycastTarget(false);
  return button;
}

}  // namespace

void RegisterDemoButtonPrefab() {
  PrefabRegistry::Register(std::string(kDemoButtonPrefab), BuildDemoButton, {"Demo"});
}

}  // namespace engine
