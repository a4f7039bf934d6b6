/*
 * Builds the shared pieces of the shop's prefabs in code: a popup with title, message and button,
 * a dimmed modal root, a small notice panel and a tappable overlay. ShopLooks has to be loaded
 * first, since every builder takes sizes, colours or button looks from it. The builders then
 * create objects under the parent they are given and hand back references or pointers to them.
 * Positions are offsets from anchors on the parent, so the pieces follow its edges or centre.
 */
#include "app/states/shop_prefab_parts.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "meta/widgets/lobby_parts.h"

namespace app {
namespace {
namespace parts = meta::widgets::parts;
using engine::Color;
}  // namespace

// Succeeds as a whole or not at all: a missing key or a value of the wrong type makes the JSON
// library throw, and the catch below turns that into a logged error and an empty result.
std::optional<ShopStyle> ShopStyle::Load() {
  const auto asset = engine::Resources::Load<engine::JsonAsset>("Shop/ShopStyle");
  if (!asset) {
    engine::Log::Error("Shop: style \"Shop/ShopStyle\" not found");
    return std::nullopt;
  }
  try {
    const auto& v = asset->value();
    const auto n = [&v](const char* key) { return v.at(key).get<float>(); };
    const auto c = [&v](const char* key) { return Color::FromHex(v.at(key).get<std::string>().c_str()); };
    // Filled by position, so the order must match the declaration of ShopStyle: seven floats, then
    // five colours. Swapping two entries of the same kind would still compile and silently mix up
    // the looks.
    return ShopStyle{n("topper_base_height"), n("section_title_height"), n("coins_card_height"),
                     n("no_ads_card_height"), n("bundle_card_height"),   n("card_radius"),
                     n("price_button_width"), c("label_color"),          c("bundle_default"),
                     c("bundle_starter"),     c("bundle_no_ads"),        c("dim")};
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error(std::string("Shop: bad style \"Shop/ShopStyle\": ") + error.what());
    return std::nullopt;
  }
}

std::optional<ShopLooks> ShopLooks::Load() {
  auto lobby = meta::widgets::LobbyStyle::Load();
  auto shop = ShopStyle::Load();
  // Both loads have already run here, so one start reports the problems of both styles, not just
  // the first.
  if (!lobby || !shop) return std::nullopt;
  return ShopLooks{*lobby, *shop};
}

PopupParts Popup(const std::string& name, engine::Transform& parent, const ShopLooks& looks, const std::string& title,
                 const std::string& message, const std::string& buttonText) {
  const meta::widgets::LobbyStyle& s = looks.lobby;
  const engine::Vector2 size{880, 620};
  engine::RectTransform& panel = parts::Placed(name, parent, {0.5f, 0.5f}, size);
  parts::Paint(panel, parts::Rounded(size, s.cornerRadius, Color::White()), s.surface);
  // The title hangs from the panel's top edge, from the margin down to 150 units below it, so a
  // larger margin leaves it less height.
  auto& titleLabel =
      parts::Text(parts::Stretched("Title", panel, {0, 1}, {1, 1}, {s.margin, -150}, {-s.margin, -s.margin}), title,
                  s.headingSize, s.surfaceText);
  // The message takes the band from 35% to 75% of the panel's height, which is 217 to 465 of its
  // 620 units, and wraps inside it.
  auto& text = parts::Text(parts::Stretched("Message", panel, {0, 0.35f}, {1, 0.75f}, {s.margin, 0}, {-s.margin, 0}),
                           message, s.bodySize, s.surfaceText, false);
  text.set_enableWordWrapping(true);
  auto& button =
      parts::MakeButton("Button", panel, {{520, 128}, s.primary, s.primaryEdge, buttonText, s.buttonTextSize}, s);
  auto& rect = static_cast<engine::RectTransform&>(button.gameObject().transform());
  // Moves the button to the bottom centre of the panel. 64 is half its height of 128, so with a
  // centred pivot its lower edge sits exactly one margin above the panel's edge; change both
  // numbers together.
  rect.set_anchorMin({0.5f, 0});
  rect.set_anchorMax({0.5f, 0});
  rect.set_anchoredPosition({0, s.margin + 64});
  return {panel, titleLabel, text, button, *button.gameObject().GetComponentInChildren<engine::TextLabel>()};
}

engine::GameObject* ModalRoot(const std::string& name, engine::Transform* parent, const ShopLooks& looks, int order) {
  engine::GameObject* root = parts::ScreenRoot(name, parent);
  root->GetComponent<engine::Canvas>()->set_sortingLayerName("Screen_Upper");
  root->GetComponent<engine::Canvas>()->set_sortingOrder(order);
  // Made before the caller adds its content, so the dim is the root's earlier child and later
  // siblings are drawn over it.
  parts::Paint(parts::Stretched("Dim", root->transform()), nullptr, looks.shop.dim);
  return root;
}

engine::RectTransform& NoticePanel(const std::string& name, engine::Transform& parent, const ShopLooks& looks,
                                   std::shared_ptr<engine::Sprite> icon, const std::string& text,
                                   const std::string& mark) {
  const meta::widgets::LobbyStyle& s = looks.lobby;
  const engine::Vector2 size{720, 360};
  engine::RectTransform& panel = parts::Placed(name, parent, {0.5f, 0.5f}, size);
  parts::Paint(panel, parts::Rounded(size, s.cornerRadius, Color::White()), s.surface);
  // The icon's centre is 100 units below the top edge. At 96 units high it ends about 148 down,
  // clear of the text, which starts at half of 360, or 180.
  engine::RectTransform& iconRect = parts::Placed("Icon", panel, {0.5f, 1}, {96, 96}, {0, -100});
  parts::Paint(iconRect, std::move(icon));
  if (!mark.empty()) parts::Text(parts::Stretched("Mark", iconRect), mark, s.headingSize, s.onDarkText);
  parts::Text(parts::Stretched("Text", panel, {0, 0}, {1, 0.5f}), text, s.headingSize, s.surfaceText);
  return panel;
}

// The dim itself is the button, with no caption and a clear edge, so a tap on it counts wherever
// it lands. The canvas and button are handed to the screen before the fading is set up.
void DressOverlay(::Game::Shop::ShopOverlayView& screen, const ShopLooks& looks, engine::Color dim) {
  engine::GameObject& root = screen.gameObject();
  engine::RectTransform& area = parts::Stretched("Dim", root.transform());
  auto& button = parts::MakeButton("Tap", area, {{1080, 1920}, dim, Color::Clear(), {}, 0}, looks.lobby);
  screen._canvas = root.GetComponent<engine::Canvas>();
  screen._button = &button;
  parts::Adopt(screen, button);
  parts::FadingScreen(root, screen, looks.lobby);
}

}  // namespace app
