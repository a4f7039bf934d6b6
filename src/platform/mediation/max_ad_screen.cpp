/*
 * Draws the SDK's current ad over the game and passes clicks back to it. The screen keeps no ad
 * state of its own: the two change events make it read Showing() or BannerOnScreen() afresh. A
 * full-screen ad is built once and then updated on every tick, while the banner is torn down and
 * built again at each change. Clicks on the close button go through CloseAd, whose change event in
 * turn removes the canvas.
 */
#include "platform/mediation/max_ad_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace platform::mediation {
namespace {

using standin_ui::Label;
using standin_ui::Place;
using standin_ui::RoundedSprite;
using standin_ui::StandInLook;

// A full-screen ad covers the game and every system page; the banner sits
// above the game, below the pages.
constexpr int kFullScreenOrder = 1000;
constexpr int kBannerOrder = 900;
// A 320 x 50 banner across the 1080-unit reference width, with its margin.
constexpr float kBannerHeightShare = 0.09f;
// Shared by the countdown and the close button, which take the same place in the corner and must
// match in size.
constexpr float kCircleSize = 112;

// The colour varies only from bottom to top, so a strip 4 pixels wide can be stretched to whatever
// width it has to cover.
std::shared_ptr<engine::Sprite> GradientSprite(engine::Color bottom, engine::Color top) {
  auto texture = engine::Texture2D::Create(4, 128);
  engine::shape_painter::VerticalGradient(*texture, bottom, top);
  texture->Apply();
  return engine::Sprite::Create(texture, {0, 0, 4, 128});
}

// The corners are fractions of the parent, measured from its bottom left: {0, 0} to {1, 1} covers
// it whole.
engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector2 min, engine::Vector2 max) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent->transform());
  Place(object, min, max);
  return object;
}

// A circle of the reference size at the top right, inside the margin.
engine::GameObject* CornerCircle(engine::GameObject* parent, const char* name, engine::Color fill) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent->transform());
  auto& rect = object->AddComponent<engine::RectTransform>();
  rect.set_anchorMin({1, 1});
  rect.set_anchorMax({1, 1});
  rect.set_pivot({1, 1});
  rect.set_anchoredPosition({-48, -48});
  rect.set_sizeDelta({kCircleSize, kCircleSize});
  object->AddComponent<engine::Image>().set_sprite(standin_ui::CircleSprite(kCircleSize, fill));
  return object;
}

// Revenue of 0.0123 reads as $0.0123 per impression and a CPM of $12.30.
std::string RevenueText(const MaxAdInfo& ad) {
  return fmt::format("${:.4f} per impression  ·  CPM ${:.2f}", ad.Revenue, ad.Revenue * 1000);
}

// The reference is emptied as well, since OnShowChanged takes an empty one as the sign to build.
// An already empty reference is left as it is.
void Destroy(engine::ObjectRef<engine::GameObject>& object) {
  if (object) engine::Object::Destroy(object.get());
  object.reset();
}

}  // namespace

// The SDK is held by plain reference and must outlive the screen; DesktopMediation declares it
// first, so its own hold on the screen is released before its hold on the SDK. An ad already
// showing is drawn only at the next change event.
MaxAdScreen::MaxAdScreen(DesktopMaxSdk& sdk)
    : sdk_(sdk),
      showChanged_(sdk.ShowChanged().Subscribe([this] { OnShowChanged(); })),
      bannerChanged_(sdk.BannerChanged().Subscribe([this] { OnBannerChanged(); })) {}

// The buttons' listeners hold this object, so the canvases must go when it does.
MaxAdScreen::~MaxAdScreen() {
  Destroy(fullScreen_);
  Destroy(banner_);
}

void MaxAdScreen::OnShowChanged() {
  const DesktopMaxSdk::ShowingAd* ad = sdk_.Showing();
  // CloseAd raises the change with no ad showing, which clears this canvas before the next ad
  // needs its own.
  if (ad == nullptr) {
    Destroy(fullScreen_);
    return;
  }
  if (!fullScreen_) BuildFullScreen(*ad);
  // Rounded up, so 4.2 seconds left shows 5, and 0 appears only once the countdown has ended.
  if (countdown_) countdown_->set_text(fmt::format("{}", static_cast<int>(std::ceil(ad->Remaining))));
  // The close button and the countdown swap places here: exactly one of the two is meant to be
  // active at a time.
  if (closeButton_) closeButton_->SetActive(ad->Closable);
  if (timer_) timer_->SetActive(!ad->Closable);
}

// Texts taken from the ad are written once, here; later ticks change only the countdown and which
// corner circle is active.
void MaxAdScreen::BuildFullScreen(const DesktopMaxSdk::ShowingAd& ad) {
  engine::GameObject* root = engine::GameObject::Create("MaxFullScreenAd");
  fullScreen_ = root;
  standin_ui::OverlayCanvas(root, kFullScreenOrder);
  Child(root, "Background", {0, 0}, {1, 1})
      ->AddComponent<engine::Image>()
      .set_sprite(GradientSprite(engine::Color::FromHex("#1E1B4B"), engine::Color::FromHex("#4C1D95")));

  engine::GameObject* badge = Child(root, "AdBadge", {0.045f, 0.925f}, {0.17f, 0.965f});
  badge->AddComponent<engine::Image>().set_sprite(RoundedSprite({136, 76}, engine::Color::FromHex("#FACC15")));
  Label(&badge->transform(), "Ad", 36, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);

  // The ad itself: a click on it is the ad's click.
  engine::GameObject* card = Child(root, "Creative", {0.09f, 0.3f}, {0.91f, 0.7f});
  // The sprite has the size of the card on the reference screen: 0.82 of 1080 is about 886, and
  // 0.4 of 1920 is 768. Change the fractions and the size together to keep the proportions.
  card->AddComponent<engine::Image>().set_sprite(RoundedSprite({886, 768}, StandInLook::Surface()));
  card->AddComponent<engine::Button>().onClick().Listen([this] { sdk_.ClickAd(); });
  Label(&card->transform(), ad.Rewarded ? "Rewarded video" : "Interstitial", 36, StandInLook::Text(),
        engine::TextAnchor::MiddleCenter, {0.06f, 0.78f}, {0.94f, 0.92f});
  Label(&card->transform(), ad.Ad.NetworkName, 72, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.06f, 0.5f},
        {0.94f, 0.76f})
      .set_fontStyle(engine::FontStyle::Bold);
  Label(&card->transform(), RevenueText(ad.Ad), 28, StandInLook::Text(), engine::TextAnchor::MiddleCenter,
        {0.06f, 0.32f}, {0.94f, 0.46f});
  Label(&card->transform(), ad.Ad.CreativeIdentifier, 28, engine::Color::FromHex("#6B7280"),
        engine::TextAnchor::MiddleCenter, {0.06f, 0.1f}, {0.94f, 0.24f});
  if (ad.Rewarded)
    Label(&root->transform(), "Watch to the end for your reward", 36, engine::Color::White(),
          engine::TextAnchor::MiddleCenter, {0.05f, 0.18f}, {0.95f, 0.24f});

  engine::GameObject* timer = CornerCircle(root, "Countdown", engine::Color::FromHex("#FFFFFF33"));
  timer_ = timer;
  // Left empty because OnShowChanged fills it in right after this method returns.
  countdown_ =
      &Label(&timer->transform(), "", 44, engine::Color::White(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1});
  countdown_->set_fontStyle(engine::FontStyle::Bold);
  engine::GameObject* close = CornerCircle(root, "Close", StandInLook::Surface());
  // CloseAd raises the change event before it returns, so this canvas, button included, is told to
  // go while the click is still being handled.
  close->AddComponent<engine::Button>().onClick().Listen([this] { sdk_.CloseAd(); });
  Label(&close->transform(), "\u2715", 48, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1});
  closeButton_ = close;
}

void MaxAdScreen::OnBannerChanged() {
  // Rebuilt on every change: a refresh brings another ad.
  Destroy(banner_);
  const auto& banner = sdk_.BannerOnScreen();
  // A banner that is shown but has not loaded yet draws nothing; its first load raises the change
  // that builds it.
  if (banner && banner->Visible && banner->Ad) BuildBanner(*banner);
}

// Needs a loaded ad, which OnBannerChanged checks. The state belongs to the SDK and is read only
// during this call.
void MaxAdScreen::BuildBanner(const DesktopMaxSdk::BannerState& banner) {
  engine::GameObject* root = engine::GameObject::Create("MaxBanner");
  banner_ = root;
  standin_ui::OverlayCanvas(root, kBannerOrder);
  const bool top = banner.Position == MaxSdk::kTopCenter;
  // With a share of 0.09 the strip runs from 0.91 to 1 at the top, and from 0 to 0.09 for any
  // other position.
  engine::GameObject* strip =
      Child(root, "Strip", {0, top ? 1 - kBannerHeightShare : 0}, {1, top ? 1 : kBannerHeightShare});
  strip->AddComponent<engine::Image>().set_sprite(
      GradientSprite(engine::Color::FromHex("#1D4ED8"), engine::Color::FromHex("#3B82F6")));
  strip->AddComponent<engine::Button>().onClick().Listen([this] { sdk_.ClickBanner(); });
  engine::GameObject* badge = Child(strip, "AdBadge", {0.03f, 0.25f}, {0.13f, 0.75f});
  badge->AddComponent<engine::Image>().set_sprite(RoundedSprite({108, 86}, engine::Color::FromHex("#FACC15")));
  Label(&badge->transform(), "Ad", 28, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);
  Label(&strip->transform(), banner.Ad->NetworkName, 44, engine::Color::White(), engine::TextAnchor::MiddleLeft,
        {0.17f, 0.1f}, {0.7f, 0.9f})
      .set_fontStyle(engine::FontStyle::Bold);
  // The load count makes a refresh visible even when the same ad returns: a third load at revenue
  // 0.0025 reads #3 and CPM $2.50.
  Label(&strip->transform(), fmt::format("#{}  ·  CPM ${:.2f}", banner.Loads, banner.Ad->Revenue * 1000), 28,
        engine::Color::White(), engine::TextAnchor::MiddleRight, {0.6f, 0.1f}, {0.96f, 0.9f});
}

}  // namespace platform::mediation
