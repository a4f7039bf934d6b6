/*
 * Assembles the coin, lives and level chest widgets as object trees. Each builder lays out its
 * rectangles, images and labels first, then adds the widget component to the root and hands it
 * pointers to the parts it will update. Coins and lives share the pill background and get particle
 * emitters, which sit in the fly layer while their landing points sit on the widget's icon. The
 * chest widget has no emitter and so needs no fly layer.
 */
#include "meta/widgets/widget_prefabs.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "meta/widgets/lobby_parts.h"

namespace meta::widgets {
namespace {

using engine::Color;
using engine::Vector2;

// An emitter of `Kind` with its attractor on `target`.
template <class Kind>
BaseFlyingParticles& BuildEmitter(const std::string& name, engine::Transform& flyLayer, engine::Transform& target,
                                  const std::shared_ptr<engine::Sprite>& look) {
  // Covers the whole fly layer, so particles can travel from anywhere on it to the target. `Kind`
  // has to derive from BaseFlyingParticles and have the three fields filled in at the end.
  engine::RectTransform& rect = parts::Stretched(name, flyLayer);
  auto& system = rect.gameObject().AddComponent<UiParticleSystem>();
  system.set_loop(false);
  system.set_duration(5);
  // With no looping and a steady rate of zero, this setup leaves emission to bursts.
  system.set_emissionRate(0);
  system.set_startLifetime(2.5f);
  system.set_startSize(56);
  system.set_maxParticles(32);
  system.AddBurst({0, 1, 1, 0.03f});
  auto& renderer = rect.gameObject().AddComponent<UiParticleRenderer>();
  // Particles use the texture of the sprite passed in, which the callers also paint on the icon,
  // so what flies looks like what it lands on. `look` must not be null.
  renderer.texture = look->texture();
  // The renderer is as large as the fly layer, so as a raycast target it would take taps meant for
  // the screen below.
  renderer.set_raycastTarget(false);
  auto& events = rect.gameObject().AddComponent<ParticleLifetimeEvents>();
  events.particlesSystem = &system;

  // A tiny child at the centre of the target, so the landing point moves along with the icon.
  engine::RectTransform& landing = parts::Placed(name + "Landing", target, {0.5f, 0.5f}, {1, 1});
  auto& attractor = landing.gameObject().AddComponent<CustomParticleAttractor>();
  // The attractor lives under the widget and the particle system under the fly layer, yet they are
  // linked by plain pointers. Removing one tree without the other needs care.
  attractor.particleSystems = {&system};
  attractor.delayRate = 0.12f;
  attractor.movement = CustomParticleAttractor::Movement::Linear;

  auto& emitter = rect.gameObject().AddComponent<Kind>();
  emitter.uiParticle = &system;
  emitter.attractor = &attractor;
  emitter.particleEvents = &events;
  return emitter;
}

// The pill fills its parent, while its sprite is painted for kWidgetPill, so the parent should
// have that size. The sprite is white and gets its colour from the tint.
engine::RectTransform& Pill(const std::string& name, engine::Transform& parent, const LobbyStyle& s) {
  engine::RectTransform& pill = parts::Stretched(name, parent);
  // A canvas of its own, which a screen over the lobby can lift above
  // itself while rewards fly into the widget.
  pill.gameObject().AddComponent<engine::Canvas>();
  parts::Paint(pill, parts::Rounded(kWidgetPill, kWidgetPill.y / 2, Color::White()), s.pill);
  return pill;
}

CalMorren::Sembrolith::UI::Components::Button& PlusButton(const std::string& name, engine::Transform& pill,
                                                          const LobbyStyle& s) {
  // 104 - 20 gives a side of 84, which leaves 10 above and below the button.
  const float side = kWidgetPill.y - 20;
  auto& button = parts::MakeButton(name, pill, {{side, side}, s.primary, s.primaryEdge, "+", s.headingSize}, s);
  auto& rect = static_cast<engine::RectTransform&>(button.gameObject().transform());
  rect.set_anchorMin({1, 0.5f});
  rect.set_anchorMax({1, 0.5f});
  // The centre sits 10 + 42 = 52 in from the right edge, so the gap there is 10 as well.
  rect.set_anchoredPosition({-(10 + side / 2), 0});
  return button;
}

}  // namespace

CoinsWidget& BuildCoinsWidget(engine::Transform& parent, engine::Transform& flyLayer, const LobbyStyle& s) {
  engine::RectTransform& pill = Pill("CoinsWidget", parent, s);
  // The coin is 84 across with its centre 52 from the left edge, mirroring the plus button on the
  // right.
  const float coin = kWidgetPill.y - 20;
  engine::RectTransform& icon = parts::Placed("Coin", pill, {0, 0.5f}, {coin, coin}, {10 + coin / 2, 0});
  const auto coinLook = parts::Disc(coin, s.coin, 9, s.coinRim);
  parts::Paint(icon, coinLook);
  // Both insets are 84 + 16 = 100, so the amount gets the middle 100 of a 300 wide pill and clears
  // the coin and the button, which each reach 94 in.
  engine::RectTransform& amount = parts::Stretched("Amount", pill, {0, 0}, {1, 1}, {coin + 16, 0}, {-(coin + 16), 0});
  auto& label = parts::Text(amount, "0", s.headingSize * 0.8f, s.onDarkText);
  auto& buy = PlusButton("Buy", pill, s);

  auto& widget = pill.gameObject().AddComponent<CoinsWidget>();
  widget.coinsCountLabel = &label;
  // The starting font size is stored beside the label, read back from the label itself so that the
  // two agree.
  widget.coinsCountFontSize = label.fontSize();
  widget.purchaseCoinsButton = &buy;
  widget.coinIcon = &icon;
  // Both emitters land on the same icon with the same picture; they differ in the kind of flight.
  widget.burstParticles = &BuildEmitter<BurstFlyingParticles>("CoinBurst", flyLayer, icon, coinLook);
  widget.trailParticles = &BuildEmitter<TrailFlyingParticles>("CoinTrail", flyLayer, icon, coinLook);
  return widget;
}

LivesWidget& BuildLivesWidget(engine::Transform& parent, engine::Transform& flyLayer, const LobbyStyle& s) {
  engine::RectTransform& pill = Pill("LivesWidget", parent, s);
  // 104 - 16 makes the heart 88 wide, and 8 + 44 puts its centre at 52, the same as the coin's.
  const float heart = kWidgetPill.y - 16;
  engine::RectTransform& icon = parts::Placed("Heart", pill, {0, 0.5f}, {heart, heart}, {8 + heart / 2, 0});
  const auto heartLook = parts::Heart(heart, s.life);
  parts::Paint(icon, heartLook);
  // Equal offsets of 4 at bottom and top move the rectangle up by 4 without changing its height.
  engine::RectTransform& number = parts::Stretched("Number", icon, {0, 0}, {1, 1}, {0, 4}, {0, 4});
  auto& counter = parts::Text(number, "5", s.bodySize, s.onDarkText);
  engine::RectTransform& infinite = parts::Stretched("Infinite", icon, {0, 0}, {1, 1}, {0, 4}, {0, 4});
  parts::Text(infinite, "\xE2\x88\x9E", s.headingSize, s.onDarkText);
  // Shares the number's place on the heart, so it starts hidden to keep the two from showing
  // together.
  infinite.gameObject().SetActive(false);
  // Clear of the refill button, which shows while lives are short.
  engine::RectTransform& text =
      parts::Stretched("Label", pill, {0, 0}, {1, 1}, {heart + 12, 0}, {-(kWidgetPill.y - 12), 0});
  auto& label = parts::Text(text, "Full", s.bodySize, s.onDarkText);

  // A root of zero size at the pill's right edge. All anchors inside it fall on that one point, so
  // the button's right anchor still means the pill's edge.
  engine::RectTransform& refillRoot = parts::Placed("Refill", pill, {1, 0.5f}, {0, 0});
  auto& refill = PlusButton("RefillButton", refillRoot, s);
  static_cast<engine::RectTransform&>(refill.gameObject().transform())
      .set_anchoredPosition({-(kWidgetPill.y - 20) / 2 - 10, 0});
  // Hiding the root hides the button with it; the widget gets both, the root to show or hide and
  // the button itself.
  refillRoot.gameObject().SetActive(false);

  auto& widget = pill.gameObject().AddComponent<LivesWidget>();
  widget.livesCounter = &counter;
  widget.livesLabel = &label;
  widget.heartIcon = &icon;
  widget.infiniteLivesIcon = &infinite.gameObject();
  widget.refillButtonRoot = &refillRoot.gameObject();
  widget.refillButton = &refill;
  widget.flyingParticles = &BuildEmitter<BurstFlyingParticles>("LivesBurst", flyLayer, icon, heartLook);
  return widget;
}

LevelChestWidget& BuildLevelChestWidget(engine::Transform& parent, const LobbyStyle& s) {
  engine::RectTransform& root = parts::Stretched("LevelChestWidget", parent);
  // Caption and track are both 720 wide and shifted left by 40, which makes room for the chest
  // that sticks out at the right.
  const Vector2 trackSize{720, 64};
  engine::RectTransform& caption =
      parts::Stretched("Caption", root, {0.5f, 1}, {0.5f, 1}, {-trackSize.x / 2 - 40, -56}, {trackSize.x / 2 - 40, 0});
  auto& levelLabel = parts::Text(caption, "Level 1", s.smallSize, engine::Color{1, 1, 1, 0.8f});
  levelLabel.set_alignment(engine::TextAnchor::MiddleLeft);
  // Lies over the level label in the same caption; opposite alignment keeps the two texts apart on
  // one line.
  engine::RectTransform& next = parts::Stretched("NextChest", caption);
  parts::Text(next, "Next chest", s.smallSize, engine::Color{1, 1, 1, 0.8f})
      .set_alignment(engine::TextAnchor::MiddleRight);

  // Half the height plus 8 puts the track's lower edge 8 above the bottom of the root.
  engine::RectTransform& track = parts::Placed("Track", root, {0.5f, 0}, trackSize, {-40, trackSize.y / 2 + 8});
  parts::Paint(track, parts::Rounded(trackSize, trackSize.y / 2, Color::White()), s.track);
  // A border of 6 leaves 708 by 52 for the fill, the size its sprite is painted at below.
  engine::RectTransform& fillRect = parts::Stretched("Fill", track, {0, 0}, {1, 1}, {6, 6}, {-6, -6});
  auto& fill = parts::Paint(
      fillRect, parts::Rounded(trackSize - Vector2{12, 12}, (trackSize.y - 12) / 2, Color::White()), s.progress);
  // Progress is shown by revealing part of the image from 0 to 1, not by resizing it, so the
  // sprite is not squashed at low values.
  fill.set_type(engine::Image::Type::Filled);
  fill.set_fillMethod(engine::Image::FillMethod::Horizontal);
  fill.set_fillAmount(0);
  engine::RectTransform& counterRect = parts::Stretched("Counter", track);
  auto& counter = parts::Text(counterRect, "0/5", s.bodySize, s.onDarkText);

  // A chest: a rimmed box with a lid band and a gold lock.
  const Vector2 chestSize{128, 112};
  // A child of the track, centred 64 - 8 = 56 past its right end, so the chest overlaps the track
  // by 8.
  engine::RectTransform& chest = parts::Placed("Chest", track, {1, 0.5f}, chestSize, {chestSize.x / 2 - 8, 8});
  parts::Paint(chest, parts::Rounded(chestSize, 20, s.chest, 10, s.chestRim));
  engine::RectTransform& lid = parts::Placed("Lid", chest, {0.5f, 1}, {chestSize.x, 22}, {0, -40});
  parts::Paint(lid, parts::Rounded({chestSize.x, 22}, 6, s.chestRim));
  engine::RectTransform& lock = parts::Placed("Lock", chest, {0.5f, 0.5f}, {34, 34}, {0, 6});
  parts::Paint(lock, parts::Disc(34, s.coin, 5, s.coinRim));

  auto& widget = root.gameObject().AddComponent<LevelChestWidget>();
  widget.levelSlider = &fill;
  widget.buttonLevelLabel = &levelLabel;
  widget.sliderNumberLabel = &counter;
  widget.chestIcon = &chest;
  return widget;
}

}  // namespace meta::widgets
