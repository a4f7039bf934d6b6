/*
 * Builds the popup shown when no levels are left and turns its three ways of closing into two
 * events. BuildPopup creates the objects and stores the buttons in the popup's fields. On a clone,
 * RemapReferences points those fields at the clone's own objects, and Initialize subscribes to
 * whichever buttons are set. OnDestroy undoes both sides, the button subscriptions and the popup's
 * own listeners.
 */
#include "meta/lobby/popup_no_more_levels.h"

#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/widgets/lobby_parts.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::UI::IClickable;
namespace parts = widgets::parts;

engine::GameObject* BuildPopup(engine::Transform* parent) {
  const auto style = widgets::LobbyStyle::Load();
  // Without a style nothing is built and the caller gets null.
  if (!style) return nullptr;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject* root = parts::ScreenRoot("PopupNoMoreLevelsAvailable", parent);
  root->GetComponent<engine::Canvas>()->set_sortingOrder(50);
  // A dimmed backdrop that closes the popup when tapped.
  engine::RectTransform& backdrop = parts::Stretched("Backdrop", root->transform());
  backdrop.gameObject().AddComponent<engine::Image>().set_color({0, 0, 0, 0.55f});
  auto& backgroundClose = backdrop.gameObject().AddComponent<engine::Button>();

  // With a margin of 40 the card is 1080 - 160 = 920 wide.
  const engine::Vector2 size{1080 - 4 * s.margin, 640};
  engine::RectTransform& card = parts::Placed("Card", root->transform(), {0.5f, 0.5f}, size);
  parts::Paint(card, parts::Rounded(size, s.cornerRadius, engine::Color::White()), s.surface);
  card.gameObject().AddComponent<engine::Image>().set_color(engine::Color::Clear());
  parts::Text(parts::Stretched("Title", card, {0, 1}, {1, 1}, {s.gap, -200}, {-s.gap, -s.margin}), "Well done!",
              s.headingSize, s.surfaceText);
  // Both anchors sit at half height, so the offsets alone set the band: from 90 below the middle
  // to 60 above it, 150 high.
  parts::Text(parts::Stretched("Body", card, {0, 0.5f}, {1, 0.5f}, {s.margin, -90}, {-s.margin, 60}),
              "You have played every level. New ones are on their way.", s.bodySize, s.surfaceText, false);

  auto& ok = parts::MakeButton("Ok", card, {{440, 144}, s.primary, s.primaryEdge, "OK", s.buttonTextSize}, s);
  auto& okRect = static_cast<engine::RectTransform&>(ok.gameObject().transform());
  okRect.set_anchorMin({0.5f, 0});
  okRect.set_anchorMax({0.5f, 0});
  // 72 is half the button's height of 144, so with a centred pivot its lower edge lies one margin
  // above the card's bottom.
  okRect.set_anchoredPosition({0, s.margin + 72});
  auto& close =
      parts::MakeButton("Close", card, {{96, 96}, s.secondary, s.secondaryEdge, "\xC3\x97", s.headingSize}, s);
  auto& closeRect = static_cast<engine::RectTransform&>(close.gameObject().transform());
  closeRect.set_anchorMin({1, 1});
  closeRect.set_anchorMax({1, 1});
  // 48 is half of the 96 side, which likewise leaves one gap to the card's top and right edges.
  closeRect.set_anchoredPosition({-s.gap - 48, -s.gap - 48});

  auto& popup = root->AddComponent<PopupNoMoreLevelsAvailable>();
  popup.canvas = root->GetComponent<engine::Canvas>();
  popup.okButton = &ok;
  popup.closeButton = &close;
  popup.backgroundCloseButton = &backgroundClose;
  // Only the two styled buttons are adopted; the backdrop uses a plain engine::Button, which is a
  // different type.
  parts::Adopt(popup, ok);
  parts::Adopt(popup, close);
  parts::FadingScreen(*root, popup, s, 0.8f);
  return root;
}

}  // namespace

void PopupNoMoreLevelsAvailable::Initialize() {
  Screen::Initialize();
  // Clearing first means a repeated call replaces the handlers; otherwise one tap would raise its
  // event twice.
  subscriptions_.clear();
  if (okButton != nullptr)
    subscriptions_.push_back(okButton->Clicked().Subscribe([this](IClickable&) { ClickedOk.Raise(); }));
  if (closeButton != nullptr)
    subscriptions_.push_back(closeButton->Clicked().Subscribe([this](IClickable&) { ClickedClose.Raise(); }));
  // The backdrop shares ClickedClose with the close button, so listeners cannot tell the two
  // apart.
  if (backgroundCloseButton != nullptr)
    subscriptions_.push_back(backgroundCloseButton->onClick().Subscribe([this] { ClickedClose.Raise(); }));
}

void PopupNoMoreLevelsAvailable::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void PopupNoMoreLevelsAvailable::OnDestroy() {
  // The button handlers capture this, so they go first; after that nothing here can raise the
  // events being cleared.
  subscriptions_.clear();
  ClickedClose.Clear();
  ClickedOk.Clear();
}

void PopupNoMoreLevelsAvailable::RemapReferences(const engine::CloneMap& map) {
  // The copy constructor took over the source's pointers. Each one must be mapped here, or the
  // clone would go on using the source's canvas and buttons.
  Screen::RemapReferences(map);
  canvas = map(canvas);
  okButton = map(okButton);
  closeButton = map(closeButton);
  backgroundCloseButton = map(backgroundCloseButton);
}

void RegisterPopupNoMoreLevelsAvailablePrefab() {
  engine::PrefabRegistry::Register(std::string(kPopupNoMoreLevelsAvailablePrefab), BuildPopup, {"Meta"});
}

}  // namespace meta
