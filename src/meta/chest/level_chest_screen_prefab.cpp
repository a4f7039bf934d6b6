/*
 * Builds the chest screen's object tree in code and registers the builder under the screen's
 * prefab name. `BuildLevelChestScreen` lays out the backdrop, title, chest, reward row and button,
 * then hands pointers to them and the two authored poses to the `LevelChestScreen` component. Last
 * come the state groups, which address objects by name, so "Collect", "Backdrop", "Chest" and
 * "Title" must match the names given when those objects are built.
 */
#include <functional>
#include <map>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/render/shape_painter.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "meta/api/rewards_constants.h"
#include "meta/chest/level_chest_screen.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/reward_icon_art.h"
#include "ui/helpers/prefab_building.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::Group;
using CalMorren::Sembrolith::State;
using engine::AnimationCurve;
using engine::Color;
using engine::Vector2;
namespace parts = widgets::parts;

// Over the lobby and its bar, under the tips.
constexpr int kSortingOrder = 20;
// Also the limit on rewards shown, since the screen pairs rewards with these slots.
constexpr int kSlots = 4;
constexpr Vector2 kSlotSize{208, 248};
constexpr Vector2 kChestSize{360, 300};

// Side and colour are both part of the key, so glows that differ in either do not share a sprite.
// The radius stops one short of half the side, 63 for a side of 128, which keeps the glow off the
// texture's edge.
std::shared_ptr<engine::Sprite> SoftGlow(float side, Color color) {
  const engine::PaintedSpriteKey key =
      engine::PaintedSpriteKey("chest.glow", static_cast<int>(side), static_cast<int>(side)).With(side).With(color);
  return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
    engine::shape_painter::Glow(t, {side / 2, side / 2}, side / 2 - 1, color);
  });
}

// The chest: a glow behind it, and a body with a lid that swings open
// from its left hinge.
struct ChestParts {
  ChestMaterialController& material;
  engine::Transform& visual;
};
ChestParts BuildChest(engine::RectTransform& chest, const widgets::LobbyStyle& s) {
  // Gives the whole chest one alpha, which the "delivered" state fades through `Chest:alpha`.
  chest.gameObject().AddComponent<engine::CanvasGroup>();
  engine::RectTransform& glowRect = parts::Placed("Glow", chest, {0.5f, 0.5f}, {720, 720});
  // Starts fully transparent in the coin colour. `ChestMaterialView` later writes only the alpha,
  // so the tint set here is the one seen.
  auto& glow = parts::Paint(glowRect, SoftGlow(256, Color::White()), Color{s.coin.r, s.coin.g, s.coin.b, 0});
  engine::RectTransform& visual = parts::Stretched("Visual", chest);
  // Squashes and stretches from the chest's foot.
  engine::RectTransform& body = parts::Placed("Body", visual, {0.5f, 0}, kChestSize);
  body.set_pivot({0.5f, 0});
  engine::RectTransform& box = parts::Placed("Box", body, {0.5f, 0}, {kChestSize.x, 200}, {0, 100});
  parts::Paint(box, parts::Rounded({kChestSize.x, 200}, 28, s.chest, 14, s.chestRim));
  engine::RectTransform& band = parts::Placed("Band", box, {0.5f, 0.5f}, {56, 200});
  parts::Paint(band, parts::Rounded({56, 200}, 10, s.chestRim));
  // The hinge is the lid's pivot.
  engine::RectTransform& lid = parts::Placed("Lid", body, {0, 0}, {kChestSize.x + 16, 96}, {kChestSize.x / 2, 244});
  lid.set_pivot({0, 0.5f});
  // Set again after the pivot moves to the left edge. From -8, the 376 wide lid reaches 368 and so
  // overhangs the 360 wide body by 8 on both sides.
  lid.set_anchoredPosition({-8, 244});
  parts::Paint(lid, parts::Rounded({kChestSize.x + 16, 96}, 30, s.chest, 12, s.chestRim));
  engine::RectTransform& lock = parts::Placed("Lock", body, {0.5f, 0}, {76, 76}, {0, 196});
  parts::Paint(lock, parts::Disc(76, s.coin, 8, s.coinRim));

  auto& controller = chest.gameObject().AddComponent<ChestMaterialController>();
  // A new material for each build, so posing this chest does not touch another's.
  controller.chestMaterial = std::make_shared<engine::Material>("Glimo/Chest");
  controller.ResetCellMaterial();
  auto& view = chest.gameObject().AddComponent<ChestMaterialView>();
  view.controller = &controller;
  view.body = &body;
  view.lid = &lid;
  // Must be read after the lid has its final place, because the view adds the lift to this value
  // on each update.
  view.lidRest = lid.anchoredPosition();
  view.glow = &glow;
  return {controller, visual};
}

// Settles, shakes harder and harder, squashes, then bursts: the lid flies
// open, the body stretches up and the glow flares.
ChestPose OpenPose() {
  using C = ChestMaterialController;
  AnimationCurve shake;
  // Fifteen keys, 0.05 seconds apart, from 0.3 to 1.0. Even keys return to 0 and odd ones
  // alternate sides with growing reach: key 1 is 0.6 * 1/14 = 0.04, key 3 is -0.13 and key 13 is
  // 0.56, about 13 canvas units at the view's 24 per unit.
  for (int i = 0; i <= 14; ++i) {
    const float t = 0.3f + static_cast<float>(i) * 0.05f;
    const float reach = static_cast<float>(i) / 14;
    shake.AddKey({t, i % 2 == 0 ? 0.0f : (i % 4 == 1 ? 0.6f : -0.6f) * reach, 0, 0});
  }
  shake.AddKey({1.05f, 0, 0, 0});
  // Each key starts with its time and value. The squash peaks at 1.0, just before the screen's
  // burst hook at 1.05, and is gone by 1.12 when the upward stretch peaks. The lid overshoots to
  // 1.1, or 26.4 degrees, before settling at 1, which is 24. The length of 1.45 lies past the last
  // key at 1.4, so every curve reaches its end.
  return {
      {{&C::horizontalOffset, shake},
       {&C::verticalSquashSize, AnimationCurve({{0.85f, 0, 0, 0}, {1.0f, 0.18f, 0, 0}, {1.12f, 0, 0, 0}})},
       {&C::verticalStretch, AnimationCurve({{1.0f, 1, 0, 0}, {1.12f, 1.12f, 0, 0}, {1.35f, 1, 0, 0}})},
       {&C::horizontalStretch, AnimationCurve({{0.85f, 1, 0, 0}, {1.0f, 1.08f, 0, 0}, {1.2f, 1, 0, 0}})},
       {&C::lidRotation, AnimationCurve({{1.0f, 0, 0, 0}, {1.15f, 1.1f, 0, 0}, {1.3f, 1, 0, 0}})},
       {&C::glowAmount, AnimationCurve({{0.3f, 0, 0, 0}, {1.0f, 0.4f, 0, 0}, {1.1f, 1, 0, 0}, {1.4f, 0.85f, 0, 0}})}},
      1.45f};
}

// The lid drops shut with a little squash, and the glow dies down.
ChestPose ClosePose() {
  using C = ChestMaterialController;
  // Lid and glow begin at 1 and 0.85, the values the opening ends on, so the chest does not jump
  // between poses. The squash peaks at 0.3, just after the lid lands at 0.25.
  return {{{&C::lidRotation, AnimationCurve({{0, 1, 0, 0}, {0.25f, 0, 0, 0}})},
           {&C::verticalSquashSize, AnimationCurve({{0.2f, 0, 0, 0}, {0.3f, 0.12f, 0, 0}, {0.45f, 0, 0, 0}})},
           {&C::glowAmount, AnimationCurve({{0, 0.85f, 0, 0}, {0.45f, 0, 0, 0}})}},
          0.45f};
}

LevelChestItemView& BuildSlot(int index, engine::Transform& row, const widgets::LobbyStyle& s) {
  // Centres the row on 0: with four slots the indices become -1.5, -0.5, 0.5 and 1.5 times the
  // slot width plus gap.
  const float x = (static_cast<float>(index) - (kSlots - 1) / 2.0f) * (kSlotSize.x + s.gap);
  engine::RectTransform& place = parts::Placed("Slot" + std::to_string(index), row, {0.5f, 0.5f}, kSlotSize, {x, 0});
  // The container is what flies and scales, while its parent stays put: the flight reads the
  // parent's position as its destination, so the two must remain separate objects.
  engine::RectTransform& container = parts::Stretched("Container", place);
  parts::Paint(container, parts::Rounded(kSlotSize, s.cornerRadius, Color::White()), s.surface);
  engine::RectTransform& back = parts::Placed("BackGlow", container, {0.5f, 0.62f}, {220, 220});
  parts::Paint(back, SoftGlow(128, Color{s.coin.r, s.coin.g, s.coin.b, 0.55f}));
  engine::RectTransform& iconRect = parts::Placed("Icon", container, {0.5f, 0.62f}, {128, 128});
  // No sprite yet; `UpdateVisual` supplies it with the reward.
  auto& icon = parts::Paint(iconRect, nullptr);
  engine::RectTransform& front = parts::Placed("FrontGlow", container, {0.72f, 0.82f}, {56, 56});
  parts::Paint(front, SoftGlow(56, Color::White()));
  engine::RectTransform& amountRect =
      parts::Stretched("Amount", container, {0, 0}, {1, 0}, {s.inner, s.inner}, {-s.inner, s.inner + 64});
  auto& amount = parts::Text(amountRect, "0", s.headingSize, s.surfaceText);

  auto& view = place.gameObject().AddComponent<LevelChestItemView>();
  view.iconImage = &icon;
  view.iconFrontVfx = &front.gameObject();
  view.iconBackVfx = &back.gameObject();
  view.amountLabel = &amount;
  view.rewardContainerRect = &container;
  // Stays off until the burst, so empty slots do not show while the chest shakes.
  place.gameObject().SetActive(false);
  return view;
}

engine::GameObject* BuildLevelChestScreen(engine::Transform* parent) {
  const auto style = widgets::LobbyStyle::Load();
  // Without a style nothing is created and the caller gets null.
  if (!style) return nullptr;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject* root = parts::ScreenRoot("LevelChestScreen", parent);
  root->GetComponent<engine::Canvas>()->set_sortingOrder(kSortingOrder);
  engine::RectTransform& backdrop = parts::Stretched("Backdrop", root->transform());
  backdrop.gameObject().AddComponent<engine::Image>().set_color({0.06f, 0.04f, 0.16f, 0.92f});

  engine::RectTransform& title = parts::Placed("Title", root->transform(), {0.5f, 0.8f}, {960, 120});
  parts::Text(title, "Chest unlocked!", s.titleSize, s.onDarkText);

  engine::RectTransform& chest = parts::Placed("Chest", root->transform(), {0.5f, 0.56f}, kChestSize);
  // This local has the same name as the `parts` namespace alias. Calls such as `parts::Placed`
  // below still compile because a name before `::` is looked up only among namespaces, types and
  // templates.
  const ChestParts parts = BuildChest(chest, s);

  engine::RectTransform& row =
      parts::Placed("Rewards", root->transform(), {0.5f, 0.34f}, {kSlots * (kSlotSize.x + s.gap), kSlotSize.y});
  std::vector<LevelChestItemView*> slots;
  for (int i = 0; i < kSlots; ++i) slots.push_back(&BuildSlot(i, row, s));

  auto& collect = parts::MakeButton("Collect", root->transform(),
                                    {{520, 160}, s.primary, s.primaryEdge, "Collect", s.buttonTextSize}, s);
  auto& collectRect = static_cast<engine::RectTransform&>(collect.gameObject().transform());
  // Equal minimum and maximum anchors pin the button to one point, so its size does not stretch
  // with the screen.
  collectRect.set_anchorMin({0.5f, 0.16f});
  collectRect.set_anchorMax({0.5f, 0.16f});

  auto& screen = root->AddComponent<LevelChestScreen>();
  // These pointers name objects in this tree; when the screen is cloned, `RemapReferences`
  // redirects them to the copy's own.
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.collectButton = &collect;
  screen.materialController = &parts.material;
  screen.rewardsView = slots;
  screen.chestTransform = &chest;
  screen.chestVisualTransform = &parts.visual;
  screen.openPose = OpenPose();
  screen.closePose = ClosePose();
  screen.fallbackIcons = widgets::PaintRewardIcons(s);
  parts::Adopt(screen, collect);

  using CalMorren::Sembrolith::EaseType;
  std::vector<Group> groups;
  // The state moves nothing itself. Its name must equal `kChestState`, which the waits and hooks
  // of the opening and closing sequences refer to.
  groups.emplace_back(false, std::vector<State>{parts::Hold("chest", {})});
  groups.emplace_back(
      false,
      std::vector<State>{parts::Hold("collectHidden", {{"Collect:localScale.x", 0}, {"Collect:localScale.y", 0}}),
                         parts::Hold("collectShown", {{"Collect:localScale.x", 1}, {"Collect:localScale.y", 1}})});
  // "dim" repeats the backdrop's built alpha of 0.92, so entering it causes no jump. The reward
  // row is in neither state, so the slots stay visible while the chest and title fade and the
  // coins leave.
  groups.emplace_back(
      false, std::vector<State>{
                 parts::Hold("dim", {{"Backdrop:color.a", 0.92f}, {"Chest:alpha", 1}, {"Title:color.a", 1}}),
                 parts::Hold("delivered", {{"Backdrop:color.a", 0.3f}, {"Chest:alpha", 0}, {"Title:color.a", 0}})});
  // The target names must match states declared in the groups above.
  screen.collectButtonInSequence = parts::Towards("collectShown", s.popupSeconds, EaseType::EaseOutBack);
  screen.rewardDeliverySequence = parts::Towards("delivered", s.openSeconds, EaseType::EaseOutQuad);
  parts::FadingScreen(*root, screen, s, 1, std::move(groups));
  return root;
}

}  // namespace

void RegisterLevelChestScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kLevelChestScreenPrefab), BuildLevelChestScreen, {"Meta"});
}

}  // namespace meta
