#include "app/states/shop_generic_prefabs.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "meta/widgets/lobby_parts.h"
#include "shop/views/shop_purchase_view.h"
#include "shop/views/shop_status_view.h"

namespace app {
namespace {

namespace parts = meta::widgets::parts;
using CalMorren::Sembrolith::EaseType;
using CalMorren::Sembrolith::Group;
using CalMorren::Sembrolith::State;
using engine::Color;
using Content = ::Game::Shop::ShopStatusView::Content;

constexpr const char* kPanels[] = {"InProgress", "Success", "Failure"};

// The state in which only `shown` of the panels is up (none for "").
State Showing(const char* id, const std::string& shown) {
  parts::PropertyValues values;
  for (const char* panel : kPanels) values.emplace_back(std::string(panel) + ":active", panel == shown ? 1.0f : 0.0f);
  return parts::Hold(id, values);
}

// Plays a change of another of the screen's groups beside its opening or
// closing fade, which stays last: the play completes with the fade.
void Beside(CalMorren::Sembrolith::Sequence& fade, const std::string& state, float seconds) {
  fade.transitionData.insert(fade.transitionData.begin(),
                             parts::Towards(state, seconds, EaseType::EaseOutQuad).transitionData.front());
}

// The texts of one error by the name of its terms.
Content Texts(const std::string& error) {
  return {"shop/status/" + error + "/header", "shop/status/" + error + "/message", "shop/status/ok"};
}

}  // namespace

engine::GameObject* BuildShopOverlayView(engine::Transform* parent, const ShopLooks& looks) {
  engine::GameObject* root = parts::ScreenRoot("ShopOverlayView", parent);
  DressOverlay(root->AddComponent<::Game::Shop::ShopOverlayView>(), looks, looks.shop.dim);
  return root;
}

engine::GameObject* BuildShopPurchaseView(engine::Transform* parent, const ShopLooks& looks) {
  const meta::widgets::LobbyStyle& s = looks.lobby;
  engine::GameObject* root = ModalRoot("ShopPurchaseView", parent, looks, kPurchaseViewOrder);
  auto& screen = root->AddComponent<::Game::Shop::ShopPurchaseView>();
  NoticePanel(kPanels[0], root->transform(), looks, parts::Disc(96, s.coin, 8, s.coinRim), "Purchasing\xE2\x80\xA6");
  NoticePanel(kPanels[1], root->transform(), looks, parts::Disc(96, s.primary, 8, s.primaryEdge), "Purchase complete",
              "\xE2\x9C\x93");
  NoticePanel(kPanels[2], root->transform(), looks,
              parts::Disc(96, Color::FromHex("#EF4444"), 8, Color::FromHex("#B91C1C")), "Purchase failed", "!");
  screen._canvas = root->GetComponent<engine::Canvas>();
  // One panel up at a time; the screen starts with none.
  std::vector<Group> panels;
  panels.emplace_back(false, std::vector<State>{Showing("none", ""), Showing("inProgress", kPanels[0]),
                                                Showing("success", kPanels[1]), Showing("failure", kPanels[2])});
  parts::FadingScreen(*root, screen, s, 1, std::move(panels));
  // Closing takes the panel down with the fade: the next purchase opens on
  // none.
  Beside(screen.closed, "none", s.openSeconds);
  screen._inProgressState = parts::Towards("inProgress", s.openSeconds, EaseType::EaseOutQuad);
  screen._successState = parts::Towards("success", s.openSeconds, EaseType::EaseOutQuad);
  screen._failureState = parts::Towards("failure", s.openSeconds, EaseType::EaseOutQuad);
  return root;
}

engine::GameObject* BuildShopStatusView(engine::Transform* parent, const ShopLooks& looks,
                                        ::Game::Shop::Translate translate) {
  engine::GameObject* root = ModalRoot("ShopStatusView", parent, looks, kStatusViewOrder);
  auto& screen = root->AddComponent<::Game::Shop::ShopStatusView>();
  PopupParts box = Popup("Box", root->transform(), looks, "", "", "OK");
  screen._canvas = root->GetComponent<engine::Canvas>();
  screen._headerLabel = &box.title;
  screen._messageLabel = &box.message;
  screen._buttonLabel = &box.buttonLabel;
  screen._button = &box.button;
  screen._failedToOpenShop = Texts("failed_to_open_shop");
  screen._purchasingUnavailable = Texts("purchasing_unavailable");
  screen._appNotKnown = Texts("app_not_known");
  screen._failedToFetchCatalog = Texts("failed_to_fetch_catalog");
  screen._noProductsAvailable = Texts("no_products_available");
  screen._failedToPurchaseItem = Texts("failed_to_purchase_item");
  screen._purchaseCancelled = Texts("purchase_cancelled");
  screen._googleStore = "shop/store/google";
  screen.translate = std::move(translate);
  parts::Adopt(screen, box.button);
  // The box is up only while the screen is open: closed, its button would
  // take the taps meant for the shop under it.
  std::vector<Group> shown;
  shown.emplace_back(false, std::vector<State>{parts::Hold("boxDown", {{"Box:active", 0}}),
                                               parts::Hold("boxUp", {{"Box:active", 1}})});
  parts::FadingScreen(*root, screen, looks.lobby, 1, std::move(shown));
  Beside(screen.opened, "boxUp", 0);
  Beside(screen.closed, "boxDown", 0);
  return root;
}

}  // namespace app
