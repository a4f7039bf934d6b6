/*
 * Builds a demo screen in code from a JSON style: a panel with a title, a progress ring with its
 * percentage, and a coin counter that runs from one value to another. OpenCounterDemoScreen loads
 * the style first, then creates the canvas, background and panel, and hands the panel to BuildRing
 * and BuildCoins. Shapes are painted into textures at the size they are shown, apart from the
 * stretched background, so the style's sizes set both layout and pixels.
 */
#include "app/sandbox/counter_demo_screen.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "ui/helpers/prefab_building.h"
#include "ui/techart/circle_progressbar.h"
#include "ui/techart/value_label.h"
#include "ui/techart/value_notification_label.h"

namespace sandbox {
namespace {

using engine::Color;
using engine::Vector2;

constexpr const char* kStyle = "Demo/CounterDemoStyle";

// LoadStyle fills this by position, so the order of the fields is part of its contract with the
// braced list there. Swapping two fields of one type, such as two colours, still compiles and
// mixes up their values.
struct CounterDemoStyle {
  Color backgroundTop, backgroundBottom, panelColor, titleColor, ringTrack, ringFill, coinColor, coinRim, coinsColor,
      deltaPositive, deltaNegative;
  Vector2 panelSize;
  float panelRadius, titleSize, ringSize, ringWidth, percentSize, coinSize, coinsSize, deltaSize, countSeconds;
  std::string title;
  std::int64_t countFrom, countTo;
};

Color ReadColor(const nlohmann::ordered_json& v) { return Color::FromHex(v.get<std::string>().c_str()); }

// Gives either a complete style or none. A missing asset returns none without a message from here,
// while a bad one is logged with the reason.
std::optional<CounterDemoStyle> LoadStyle() {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kStyle);
  if (!asset) return std::nullopt;
  // A missing key makes at() throw and a value of the wrong type makes get() throw. Both
  // exceptions derive from the one caught below, so no key needs its own check.
  try {
    const auto& v = asset->value();
    auto f = [&v](const char* key) { return v.at(key).get<float>(); };
    return CounterDemoStyle{ReadColor(v.at("background_top")),
                            ReadColor(v.at("background_bottom")),
                            ReadColor(v.at("panel_color")),
                            ReadColor(v.at("title_color")),
                            ReadColor(v.at("ring_track_color")),
                            ReadColor(v.at("ring_fill_color")),
                            ReadColor(v.at("coin_color")),
                            ReadColor(v.at("coin_rim_color")),
                            ReadColor(v.at("coins_color")),
                            ReadColor(v.at("delta_positive_color")),
                            ReadColor(v.at("delta_negative_color")),
                            Vector2{v.at("panel_size").at(0).get<float>(), v.at("panel_size").at(1).get<float>()},
                            f("panel_radius"),
                            f("title_size"),
                            f("ring_size"),
                            f("ring_width"),
                            f("percent_size"),
                            f("coin_size"),
                            f("coins_size"),
                            f("delta_size"),
                            f("count_seconds"),
                            v.at("title").get<std::string>(),
                            v.at("count_from").get<std::int64_t>(),
                            v.at("count_to").get<std::int64_t>()};
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error(std::string("Counter demo: bad style \"") + kStyle + "\": " + error.what());
    return std::nullopt;
  }
}

// Texture sizes are whole pixels, so the casts drop fractions: a width of 300.9 gives 300.
std::shared_ptr<engine::Sprite> Painted(Vector2 size, const std::function<void(engine::Texture2D&)>& paint) {
  return ui::helpers::PaintedSprite(static_cast<int>(size.x), static_cast<int>(size.y), paint);
}

// Returns the label so that a caller can adjust it further, as BuildCoins does with the alignment.
engine::TextLabel& Text(engine::RectTransform& rect, const std::string& text, float size, Color color) {
  auto& label = rect.gameObject().AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_fontSize(size);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_color(color);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  // The text is for display only and should not catch pointer events meant for what lies beneath
  // it.
  label.set_raycastTarget(false);
  return label;
}

void BuildRing(const CounterDemoStyle& s, engine::Transform& panel, float progress) {
  const Vector2 size{s.ringSize, s.ringSize};
  const Vector2 centre{s.ringSize / 2, s.ringSize / 2};
  // Keeps the circle two pixels inside the texture's edge: a ring size of 300 gives a centre of
  // 150 and a radius of 148.
  const float radius = s.ringSize / 2 - 2;
  engine::RectTransform& track = ui::helpers::SizedChild("Track", panel, size, {0, 50});
  track.gameObject().AddComponent<engine::Image>().set_sprite(Painted(size, [&](engine::Texture2D& t) {
    engine::shape_painter::Circle(t, centre, radius, Color::Clear(), s.ringWidth, s.ringTrack);
  }));
  // A child of the track at zero offset and of the same size, so the filled arc lies exactly over
  // the track's ring.
  engine::RectTransform& fill = ui::helpers::SizedChild("Fill", track, size, {0, 0});
  auto& image = fill.gameObject().AddComponent<engine::Image>();
  image.set_sprite(Painted(size, [&](engine::Texture2D& t) {
    // Painted white because the ring's colour comes from the image tint set below; the track has
    // its colour painted in instead.
    engine::shape_painter::Circle(t, centre, radius, Color::Clear(), s.ringWidth, Color::White());
  }));
  image.set_color(s.ringFill);
  // These settings turn the full ring into an arc that starts at the top and covers the share
  // given by the fill amount, which is what a progress bar needs to vary.
  image.set_type(engine::Image::Type::Filled);
  image.set_fillMethod(engine::Image::FillMethod::Radial360);
  image.set_fillOrigin(engine::Image::Origin::Top);
  auto& bar = fill.gameObject().AddComponent<CalMorren::UI::CircleProgressbar>();
  bar.SetProgress(progress);
  engine::RectTransform& percent =
      ui::helpers::SizedChild("Percent", track, {s.ringSize, s.percentSize * 1.4f}, {0, 0});
  // Reads the progress back from the bar, so the text shows the value the bar holds and not the
  // raw argument. Rounding matters: 0.756 gives 76%, where a plain cast would give 75%.
  Text(percent, std::to_string(static_cast<int>(std::lround(bar.Progress() * 100))) + "%", s.percentSize, s.titleColor);
}

void BuildCoins(const CounterDemoStyle& s, engine::Transform& panel) {
  const Vector2 coinSize{s.coinSize, s.coinSize};
  engine::RectTransform& coin = ui::helpers::SizedChild("Coin", panel, coinSize, {-200, -290});
  coin.gameObject().AddComponent<engine::Image>().set_sprite(Painted(coinSize, [&](engine::Texture2D& t) {
    engine::shape_painter::Circle(t, {s.coinSize / 2, s.coinSize / 2}, s.coinSize / 2 - 2, s.coinColor, 8, s.coinRim);
  }));

  engine::RectTransform& delta = ui::helpers::SizedChild("Gain", panel, {320, s.deltaSize * 1.4f}, {190, -210});
  // Built before the coin label, whose constructor takes the address of this component.
  auto& notification = delta.gameObject().AddComponent<CalMorren::UI::CalmorrenValueNotificationLabel>();
  // Starts empty, since there is no change in value to show yet.
  notification.label = &Text(delta, "", s.deltaSize, s.deltaPositive);
  notification.positiveColour = s.deltaPositive;
  notification.negativeColour = s.deltaNegative;

  engine::RectTransform& coins = ui::helpers::SizedChild("Coins", panel, {420, s.coinsSize * 1.4f}, {60, -290});
  // Left alignment replaces the centring done by Text, so the number keeps its left edge beside
  // the coin as its digits change.
  Text(coins, "", s.coinsSize, s.coinsColor).set_alignment(engine::TextAnchor::MiddleLeft);
  auto& label = coins.gameObject().AddComponent<CalMorren::UI::CalmorrenValueLabel>(&notification);
  // Duration and number format are set before the first SetValue, so both calls below already work
  // with them.
  label.duration = s.countSeconds;
  label.useCommaSeparatorFormat = true;
  // The start value goes in first because the second call moves on from it: with 1200 and then
  // 1500, the counter has 300 to cover.
  label.SetValue(s.countFrom, false);
  label.SetValue(s.countTo, true);
}

}  // namespace

// Returns false when there is no usable style, and true once the screen is built. The progress is
// passed on without a range check here.
bool OpenCounterDemoScreen(float progress) {
  // Loaded before any object is created, so a failure leaves nothing behind in the scene.
  const auto style = LoadStyle();
  if (!style) return false;
  const CounterDemoStyle& s = *style;
  engine::GameObject* root = engine::GameObject::Create("CounterDemoScreen");
  auto& rootRect = root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The fixed offsets and the style's sizes are in units of this 1080 by 1920 portrait layout,
  // which the scaler fits to the real screen.
  scaler.set_referenceResolution({1080, 1920});

  engine::RectTransform& background = ui::helpers::SizedChild("Background", rootRect, {}, {});
  // Replaces the empty size given above, so the background follows the canvas whatever its shape.
  background.set_layout(engine::AnchoredRect::Stretch());
  // The gradient changes only from top to bottom, so four pixels of width are enough to stretch
  // across the screen.
  background.gameObject().AddComponent<engine::Image>().set_sprite(Painted({4, 256}, [&](engine::Texture2D& t) {
    engine::shape_painter::VerticalGradient(t, s.backgroundBottom, s.backgroundTop);
  }));

  engine::RectTransform& panel = ui::helpers::SizedChild("Panel", rootRect, s.panelSize, {});
  panel.gameObject().AddComponent<engine::Image>().set_sprite(Painted(s.panelSize, [&](engine::Texture2D& t) {
    // Inset by one pixel on each side: a 900 by 1200 panel gets an 898 by 1198 rectangle starting
    // at 1, 1.
    engine::shape_painter::RoundedRect(t, {1, 1, s.panelSize.x - 2, s.panelSize.y - 2}, s.panelRadius, s.panelColor);
  }));
  // Centred 80 units below the panel's top edge: a panel 1200 high puts the title at 600 - 80 =
  // 520 above the middle.
  engine::RectTransform& title =
      ui::helpers::SizedChild("Title", panel, {s.panelSize.x, s.titleSize * 1.5f}, {0, s.panelSize.y / 2 - 80});
  Text(title, s.title, s.titleSize, s.titleColor);

  BuildRing(s, panel, progress);
  BuildCoins(s, panel);
  return true;
}

}  // namespace sandbox
