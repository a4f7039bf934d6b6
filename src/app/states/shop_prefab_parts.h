#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "meta/widgets/lobby_style.h"
#include "shop/views/shop_overlay_view.h"
#include "ui/sembrolith/button.h"

// What every shop prefab is drawn with: the lobby's look and the shop's
// own values from "Shop/ShopStyle".
namespace app {

// The shop's own values; the rest of its look is the lobby's.
struct ShopStyle {
  float topperBaseHeight, sectionTitleHeight, coinsCardHeight, noAdsCardHeight, bundleCardHeight, cardRadius,
      priceButtonWidth;
  engine::Color label, bundleDefault, bundleStarter, bundleNoAds, dim;

  // Null, with the reason logged, when the asset is missing or malformed.
  static std::optional<ShopStyle> Load();
};

struct ShopLooks {
  meta::widgets::LobbyStyle lobby;
  ShopStyle shop;
  static std::optional<ShopLooks> Load();
};

inline engine::Color Faded(engine::Color color, float alpha) { return engine::Color{color.r, color.g, color.b, alpha}; }

// Hides a state that is shown later; its object.
inline engine::GameObject* Hidden(engine::RectTransform& rect) {
  rect.gameObject().SetActive(false);
  return &rect.gameObject();
}

// A centred popup panel: a title, a message and one button.
struct PopupParts {
  engine::RectTransform& panel;
  engine::TextLabel& title;
  engine::TextLabel& message;
  CalMorren::Sembrolith::UI::Components::Button& button;
  engine::TextLabel& buttonLabel;
};
PopupParts Popup(const std::string& name, engine::Transform& parent, const ShopLooks& looks, const std::string& title,
                 const std::string& message, const std::string& buttonText);

// Over the shop in either of its modes, as modal panels are.
inline constexpr int kPurchaseViewOrder = 120;
inline constexpr int kStatusViewOrder = 130;

// A screen on the upper layer at `order` over a dim; the dim takes no taps,
// so the shop under it is not interactive meanwhile.
engine::GameObject* ModalRoot(const std::string& name, engine::Transform* parent, const ShopLooks& looks, int order);

// A small centred panel: an icon, with `mark` drawn on it, over one line
// of text.
engine::RectTransform& NoticePanel(const std::string& name, engine::Transform& parent, const ShopLooks& looks,
                                   std::shared_ptr<engine::Sprite> icon, const std::string& text,
                                   const std::string& mark = {});

// Gives an overlay screen its button, a `dim` over the whole screen, and
// its fading; call last on the screen's object.
void DressOverlay(::Game::Shop::ShopOverlayView& screen, const ShopLooks& looks, engine::Color dim);

}  // namespace app
