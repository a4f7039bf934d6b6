/*
 * Builds the intro, the transition and the version update screens in code and registers their
 * builders as prefabs. A builder loads its style first and returns null before it creates anything
 * when that fails. It then makes the canvas and its children, adds the screen component and gives
 * it pointers into that hierarchy. The first two screens fade through a group named "Content", a
 * name that ScreenRoot and Pose have to agree on.
 */
#include "app/states/app_screen_prefabs.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/states/intro_screen.h"
#include "app/states/transition_screen.h"
#include "app/states/version_update_screen.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/lobby_style.h"
#include "ui/helpers/painted_when_shown.h"
#include "ui/helpers/prefab_building.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace app {
namespace {

namespace sembrolith = CalMorren::Sembrolith;
using engine::Color;
using engine::Vector2;

constexpr std::string_view kStyle = "App/AppScreensStyle";

// LoadStyle fills these fields by position, so their order is part of the contract: swapping two
// of the same type still compiles and exchanges their values.
struct AppScreensStyle {
  Color lobbyTop, lobbyBottom, levelTop, levelBottom, titleColor, labelColor, barTrack, barFill, pictureGlow;
  std::string title;
  float titleSize, labelSize, barY, pictureRadius, fadeSeconds;
  Vector2 barSize;
  std::vector<Color> pictureColors;
  std::string updateTitle, updateMessage, updateLabel, laterLabel;
};

// Throws when the value is not a string; LoadStyle catches that along with its own missing keys.
Color ReadColor(const nlohmann::ordered_json& v) { return Color::FromHex(v.get<std::string>().c_str()); }

// Gives none both for an asset that is not there and for a malformed one, but only the malformed
// one is logged here.
std::optional<AppScreensStyle> LoadStyle() {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kStyle);
  if (!asset) return std::nullopt;
  try {
    const auto& v = asset->value();
    // Every key is required, since at() throws on a missing one. A braced list is evaluated from
    // left to right, so with both "title" and "bar_y" missing the log names "title".
    AppScreensStyle s{ReadColor(v.at("lobby_top")),
                      ReadColor(v.at("lobby_bottom")),
                      ReadColor(v.at("level_top")),
                      ReadColor(v.at("level_bottom")),
                      ReadColor(v.at("title_color")),
                      ReadColor(v.at("label_color")),
                      ReadColor(v.at("bar_track")),
                      ReadColor(v.at("bar_fill")),
                      ReadColor(v.at("picture_glow")),
                      v.at("title").get<std::string>(),
                      v.at("title_size").get<float>(),
                      v.at("label_size").get<float>(),
                      v.at("bar_y").get<float>(),
                      v.at("picture_radius").get<float>(),
                      v.at("fade_seconds").get<float>(),
                      {v.at("bar_size").at(0).get<float>(), v.at("bar_size").at(1).get<float>()},
                      {},
                      v.at("update_title").get<std::string>(),
                      v.at("update_message").get<std::string>(),
                      v.at("update_button").get<std::string>(),
                      v.at("later_button").get<std::string>()};
    // The list may have any length; an empty one gives a transition screen without pictures.
    for (const auto& color : v.at("picture_colors")) s.pictureColors.push_back(ReadColor(color));
    return s;
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("App screens: bad style \"" + std::string(kStyle) + "\": " + error.what());
    return std::nullopt;
  }
}

// Makes a child that fills its parent and follows its size; callers then move single anchors where
// they need less, as the progress fill does.
engine::RectTransform& Stretched(const std::string& name, engine::Transform& parent) {
  auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect.set_layout(engine::AnchoredRect::Stretch());
  return rect;
}

// The bottom colour comes first, as in GradientSprite. Both are plain colours, so swapped
// arguments would compile and turn the gradient over.
void Gradient(engine::RectTransform& rect, Color bottom, Color top) {
  rect.gameObject().AddComponent<engine::Image>().set_sprite(ui::helpers::GradientSprite(bottom, top));
}

engine::TextLabel& Text(engine::RectTransform& rect, const std::string& text, float size, Color color, bool bold) {
  auto& label = rect.gameObject().AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_fontSize(size);
  label.set_color(color);
  if (bold) label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  label.set_raycastTarget(false);
  return label;
}

// The root canvas with a "Content" group that fades in and out.
engine::RectTransform& ScreenRoot(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>();
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Sizes in the intro and transition screens are in units of this reference screen: a title box
  // 900 wide leaves 90 on each side of 1080.
  scaler.set_referenceResolution({1080, 1920});
  engine::RectTransform& content = Stretched("Content", root.transform());
  // One alpha on this group fades everything under it, so the parts need no fades of their own.
  content.gameObject().AddComponent<engine::CanvasGroup>();
  return content;
}

// A pose is a clip of no length whose single key holds the content's alpha. It does not move by
// itself; the cross-fade between two poses makes the fade.
sembrolith::State Pose(const char* id, float alpha) {
  auto clip = std::make_shared<engine::AnimationClip>(id, 0);
  clip->SetCurve("Content:alpha", engine::AnimationCurve::Constant(0, 0, alpha));
  sembrolith::State state;
  state.id = id;
  state.animationClip = std::move(clip);
  return state;
}

// Adds the fade between "closed" and "open" and the updater (last).
template <class TScreen>
TScreen& FadingScreen(engine::GameObject& root, float seconds) {
  // The ids given here are the ones the two sequences below ask for, so a renamed state has to be
  // renamed in both places.
  std::vector<sembrolith::Group> groups;
  groups.emplace_back(false, std::vector<sembrolith::State>{Pose("closed", 0), Pose("open", 1)});
  root.AddComponent<sembrolith::VisualObject>(std::move(groups));
  auto fade = [seconds](const char* id) {
    sembrolith::TransitionSettingsCrossFade settings;
    settings.duration = seconds;
    settings.easeType = sembrolith::EaseType::EaseOutQuad;
    return std::make_shared<sembrolith::TransitionDataCrossFade>(id, settings);
  };
  auto& screen = root.AddComponent<TScreen>();
  screen.opened = sembrolith::Sequence({fade("open")});
  screen.closed = sembrolith::Sequence({fade("closed")});
  // ScreenRoot must have run on this root before, or there is no canvas to find.
  screen.canvas = root.GetComponent<engine::Canvas>();
  return screen;
}

// The intro and the transition's splash both use this, over the same gradient, so the title keeps
// its place when one gives way to the other.
void Title(const AppScreensStyle& s, engine::Transform& parent) {
  Text(ui::helpers::SizedChild("Title", parent, {900, s.titleSize * 1.6f}, {0, 360}), s.title, s.titleSize,
       s.titleColor, true);
}

engine::GameObject* BuildIntroScreen(engine::Transform* parent) {
  const auto style = LoadStyle();
  if (!style) return nullptr;
  const AppScreensStyle& s = *style;
  engine::GameObject* root = engine::GameObject::Create("IntroScreen", parent);
  engine::RectTransform& content = ScreenRoot(*root);
  Gradient(Stretched("Background", content), s.lobbyBottom, s.lobbyTop);
  Title(s, content);

  // The texture needs whole pixels, so a fractional bar size is cut down, while the shape is drawn
  // with the exact size.
  const int barW = static_cast<int>(s.barSize.x), barH = static_cast<int>(s.barSize.y);
  // Half the height as corner radius makes the ends of the bar full half circles.
  const float radius = s.barSize.y / 2;
  engine::RectTransform& track = ui::helpers::SizedChild("ProgressTrack", content, s.barSize, {0, s.barY});
  track.gameObject().AddComponent<engine::Image>().set_sprite(
      ui::helpers::PaintedSprite(barW, barH, [&](engine::Texture2D& t) {
        engine::shape_painter::RoundedRect(t, {0, 0, s.barSize.x, s.barSize.y}, radius, s.barTrack);
      }));
  engine::RectTransform& fill = Stretched("ProgressFill", track);
  // With the right anchor at 0 the fill has no width, which agrees with the "Loading 0%" text; at
  // 0.5 it would cover half the track.
  fill.set_anchorMax({0, 1});
  fill.gameObject().AddComponent<engine::Image>().set_sprite(
      ui::helpers::PaintedSprite(barW, barH, [&](engine::Texture2D& t) {
        engine::shape_painter::RoundedRect(t, {0, 0, s.barSize.x, s.barSize.y}, radius, s.barFill);
      }));
  // Placed under the bar by the bar's height plus one text size: for a bar at -600 that is 40 high
  // and a label size of 36, at -676.
  engine::RectTransform& label = ui::helpers::SizedChild("ProgressLabel", content, {s.barSize.x, s.labelSize * 1.6f},
                                                         {0, s.barY - s.barSize.y - s.labelSize});

  auto& screen = FadingScreen<IntroScreen>(*root, s.fadeSeconds);
  screen.progressBar = &fill;
  screen.progressText = &Text(label, "Loading 0%", s.labelSize, s.labelColor, false);
  // The updater comes after the screen's fields are set; FadingScreen leaves adding it to the
  // builder.
  root->AddComponent<sembrolith::UI::Components::VisualObjectUpdater>();
  return root;
}

// An image under `rect` whose sprite is painted while it shows.
void PaintedWhileShown(engine::RectTransform& rect, ui::helpers::PaintedWhenShown::Paint paint) {
  // The image goes on the same object as the painter, and Picture fetches it from there again to
  // tint it.
  rect.gameObject().AddComponent<engine::Image>();
  rect.gameObject().AddComponent<ui::helpers::PaintedWhenShown>().set_paint(std::move(paint));
}

// A loading picture: a glowing drop of one liquid colour.
// One picture shows at a time: each is painted while it shows, kept a while
// by the painted sprites for the next transitions. The glow is a faint,
// smooth halo, so it is painted at a quarter of its size and stretched; the
// drop's edge keeps full resolution. The drop is one white disc shown twice:
// tinted with the rim's colour (white at 0.9 over the drop's), and smaller
// in front tinted with the drop's, so every picture shows the same texture
// and a picture chosen at random is most often one painted already.
engine::GameObject* Picture(const AppScreensStyle& s, engine::Transform& parent, int index, Color color) {
  constexpr int kGlowScale = 4;
  constexpr float kRim = 8;
  constexpr float kRimWhite = 0.9f;
  const float r = s.pictureRadius;
  engine::RectTransform& rect =
      ui::helpers::SizedChild("Picture" + std::to_string(index), parent, {r * 3, r * 3}, {0, 40});
  engine::GameObject& picture = rect.gameObject();
  // Switched off before the painted parts are attached, so none of them counts as showing yet.
  picture.SetActive(false);
  // The paint function is kept and runs after this call has returned, when the style is gone, so
  // it captures copies and no references.
  PaintedWhileShown(Stretched("Glow", rect), [r, glow = s.pictureGlow] {
    // For a picture radius of 200 the glow is painted with radius 75 in a texture of 150 and
    // stretched over the box of 600. Rounding the size up keeps the halo's rim from being cut.
    const float radius = r * 1.5f / kGlowScale;
    const int size = static_cast<int>(std::ceil(2 * radius));
    // The key has to hold whatever changes the pixels, here the radius and the colour; pictures
    // with equal keys can then share one sprite.
    const auto key = engine::PaintedSpriteKey("app.transition.glow", size, size).With(radius).With(glow);
    return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
      engine::shape_painter::Glow(t, {radius, radius}, radius, glow);
    });
  });
  // The 4 extra units leave 2 around the disc, so its smooth edge is not cut by the texture's
  // border.
  const float drop = 2 * r + 4;
  const auto disc = [r, drop] {
    const int size = static_cast<int>(drop);
    // No colour belongs in this key: the disc is painted white, and the tint sits on each image.
    const auto key = engine::PaintedSpriteKey("app.transition.drop", size, size).With(r);
    return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
      engine::shape_painter::Circle(t, {drop / 2, drop / 2}, r, Color::White());
    });
  };
  engine::RectTransform& rim = ui::helpers::SizedChild("Drop", rect, {drop, drop}, {0, 0});
  PaintedWhileShown(rim, disc);
  // A channel of 0.2 becomes 0.92. The blend would pull the alpha towards white's as well, so the
  // drop's own alpha is put back.
  rim.GetComponent<engine::Image>()->set_color(engine::Lerp(color, Color::White(), kRimWhite).WithAlpha(color.a));
  // Scales the whole texture, margin included, so that the disc itself comes out kRim smaller in
  // radius. For a radius of 200 the side is 404 * 192 / 200 = 387.84, and the disc in it has
  // radius 192. The picture radius has to be above kRim for the body to have any size.
  const float side = drop * (r - kRim) / r;
  engine::RectTransform& body = ui::helpers::SizedChild("Body", rim, {side, side}, {0, 0});
  PaintedWhileShown(body, disc);
  body.GetComponent<engine::Image>()->set_color(color);
  return &picture;
}

engine::GameObject* BuildTransitionScreen(engine::Transform* parent) {
  const auto style = LoadStyle();
  if (!style) return nullptr;
  const AppScreensStyle& s = *style;
  engine::GameObject* root = engine::GameObject::Create("TransitionScreen", parent);
  engine::RectTransform& content = ScreenRoot(*root);

  engine::RectTransform& loading = Stretched("LoadingPictures", content);
  Gradient(Stretched("Background", loading), s.levelBottom, s.levelTop);
  std::vector<engine::GameObject*> pictures;
  // The pictures keep the order of the style's colours, and the index becomes part of the object's
  // name.
  for (std::size_t i = 0; i < s.pictureColors.size(); ++i)
    pictures.push_back(Picture(s, loading, static_cast<int>(i), s.pictureColors[i]));
  Text(ui::helpers::SizedChild("Caption", loading, {900, s.labelSize * 1.6f}, {0, s.barY}), "Loading", s.labelSize,
       s.labelColor, false);

  // The second of two full-size containers under the same content, each with a background of its
  // own; they are meant to show one at a time.
  engine::RectTransform& splash = Stretched("SplashToMenu", content);
  Gradient(Stretched("Background", splash), s.lobbyBottom, s.lobbyTop);
  Title(s, splash);

  auto& screen = FadingScreen<TransitionScreen>(*root, s.fadeSeconds);
  screen.loadingScreenPopupContainer = &loading.gameObject();
  screen.loadingScreenContainers = std::move(pictures);
  screen.splashToMenuLoadingPopupContainer = &splash.gameObject();
  // Runs only after the containers are assigned, because they are what it resets.
  screen.ResetContainers();
  root->AddComponent<sembrolith::UI::Components::VisualObjectUpdater>();
  return root;
}

// A card over a dimmed backdrop: the title, an arrow badge, the message
// and a row of "Later" and "Update"; the row centres what stays shown, so a
// forced update's lone button sits in the middle.
engine::GameObject* BuildVersionUpdateScreen(engine::Transform* parent) {
  const auto style = LoadStyle();
  const auto lobby = meta::widgets::LobbyStyle::Load();
  // The texts come from the app style and the look from the lobby style, so the screen cannot be
  // built without both.
  if (!style || !lobby) return nullptr;
  const AppScreensStyle& s = *style;
  const meta::widgets::LobbyStyle& l = *lobby;
  namespace parts = meta::widgets::parts;
  using Button = VersionUpdateScreen::Button;

  engine::GameObject* root = parts::ScreenRoot("VersionUpdateScreen", parent);
  // Over the intro it opens on.
  root->GetComponent<engine::Canvas>()->set_sortingOrder(50);
  engine::RectTransform& backdrop = parts::Stretched("Backdrop", root->transform());
  backdrop.gameObject().AddComponent<engine::Image>().set_color({0, 0, 0, 0.55f});
  // The dimmed backdrop is a button too: a tap beside the card goes to the screen's background
  // close button.
  auto& background = backdrop.gameObject().AddComponent<Button>();

  // With a margin of 40 and a gap of 20 the card is 960 wide, which leaves 60 on each side.
  const Vector2 size{1080 - 2 * (l.margin + l.gap), 820};
  engine::RectTransform& card = parts::Placed("Card", root->transform(), {0.5f, 0.5f}, size);
  // The shadow is 16 larger in total, 8 on each side, so its corner radius grows by the same 8 to
  // stay parallel to the card's. It sits 12 lower.
  const Vector2 spread{16, 16};
  parts::Paint(parts::Placed("Shadow", card, {0.5f, 0.5f}, size + spread, {0, -12}),
               parts::Rounded(size + spread, l.cornerRadius + 8, Color{0, 0, 0, 0.3f}));
  // Opaque: the intro's title sits behind the card and would show through.
  parts::Paint(parts::Stretched("Surface", card), parts::Rounded(size, l.cornerRadius, Color::White()),
               Color{l.surface.r, l.surface.g, l.surface.b, 1});
  // Taps on the card stay on it.
  card.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());

  // A band 80 high that starts one margin below the card's top edge.
  parts::Text(parts::Stretched("Title", card, {0, 1}, {1, 1}, {l.margin, -l.margin - 80}, {-l.margin, -l.margin}),
              s.updateTitle, l.headingSize, l.surfaceText);
  const float badge = 168;
  // The title ends 80 below the margin and the badge starts at 104, which leaves 24 between them.
  // The message below counts with the same 104, so the two change together.
  engine::RectTransform& arrow =
      parts::Placed("Badge", card, {0.5f, 1}, {badge, badge}, {0, -l.margin - 104 - badge / 2});
  parts::Paint(arrow, parts::Disc(badge, l.primary, 8, l.primaryEdge));
  parts::Text(parts::Stretched("Arrow", arrow, {0, 0}, {1, 1}, {0, 6}), "\xE2\x86\x91", l.titleSize * 1.4f,
              l.onDarkText);
  // Takes the height left between the badge and the buttons. With a margin of 40 and a gap of 20
  // it stops 204 above the bottom and 332 below the top, which leaves 284 of the 820.
  parts::Text(parts::Stretched("Message", card, {0, 0}, {1, 1}, {l.margin, l.margin + 144 + l.gap},
                               {-l.margin, -l.margin - 104 - badge - l.gap}),
              s.updateMessage, l.bodySize, l.surfaceText, false);

  // Pinned to the card's bottom edge, 144 high like the buttons in it; the message's lower inset
  // repeats that number.
  engine::RectTransform& row =
      parts::Stretched("Buttons", card, {0, 0}, {1, 0}, {l.margin, l.margin}, {-l.margin, l.margin + 144});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.set_spacing(l.gap);
  layout.set_childAlignment(engine::TextAnchor::MiddleCenter);
  // Spare width is not shared out between the buttons, so they stay together as one centred group.
  layout.set_childForceExpandWidth(false);
  layout.set_childForceExpandHeight(false);
  // Two buttons and the gap fill the row exactly: for a card of 960, a margin of 40 and a gap of
  // 20, each is 430 wide, and 430 + 20 + 430 is the row's 880.
  const Vector2 buttonSize{(size.x - 2 * l.margin - l.gap) / 2, 144};
  auto& later =
      parts::MakeButton("Later", row, {buttonSize, l.secondary, l.secondaryEdge, s.laterLabel, l.buttonTextSize}, l);
  auto& update =
      parts::MakeButton("Update", row, {buttonSize, l.primary, l.primaryEdge, s.updateLabel, l.buttonTextSize}, l);

  auto& screen = root->AddComponent<VersionUpdateScreen>();
  // These are plain pointers to components under the same root, so they hold only as long as that
  // hierarchy lives.
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.updateButton = &update;
  screen.closeButton = &later;
  screen.closeBackgroundButton = &background;
  parts::Adopt(screen, update);
  parts::Adopt(screen, later);
  parts::Adopt(screen, background);
  // This fade comes from the lobby parts and takes the lobby style; the app style's fade time and
  // the "Content" poses play no part in this screen.
  parts::FadingScreen(*root, screen, l, 0.8f);
  return root;
}

}  // namespace

// Registers the builder functions only. The style is read when a builder runs, so it need not be
// loadable at the time of this call.
void RegisterAppScreenPrefabs() {
  engine::PrefabRegistry::Register(std::string(kIntroScreenPrefab), BuildIntroScreen, {"App"});
  engine::PrefabRegistry::Register(std::string(kTransitionScreenPrefab), BuildTransitionScreen, {"App"});
  engine::PrefabRegistry::Register(std::string(kVersionUpdateScreenPrefab), BuildVersionUpdateScreen, {"App"});
}

}  // namespace app
