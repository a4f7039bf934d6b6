/*
 * Keeps an ad button in step with whether an ad can be shown, and builds that button. A presenter
 * derives an AdState from the ad cache and the network, caches it, and passes it on at Enter and
 * whenever a Tick finds it changed; the view answers by playing the matching sequence on its
 * badge. Taps travel the other way, from the inner button through AdsButtonClicked to whoever
 * listens. AdsButton is a simpler view whose state is set directly through its own methods.
 */
#include "meta/lobby/ads_button.h"

#include "meta/widgets/lobby_parts.h"
#include "ui/sembrolith/visual_object.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace meta {

using CalMorren::Sembrolith::UI::IClickable;

void ButtonWithAdsSembrolithAnimator::Start() {
  if (button != nullptr)
    clicked_ = button->Clicked().Subscribe([this](IClickable&) {
      if (button->IsInteractive()) AdsButtonClicked.Raise();
    });
}

void ButtonWithAdsSembrolithAnimator::SetAdState(AdState state) {
  state_ = state;
  switch (state) {
    case AdState::Available: Play(adIsReady); break;
    case AdState::Loading: Play(adIsLoading); break;
    case AdState::Offline: Play(noInternet); break;
  }
  // Interactive even when loading or offline, so a tap there still reaches AdsButtonClicked, which
  // Start's handler raises only for an interactive button.
  if (button != nullptr) button->SetInteractive(true, true);
}

void ButtonWithAdsSembrolithAnimator::Play(CalMorren::Sembrolith::Sequence& sequence) {
  // The badge's own visual object comes first; the button's is the fallback for a view that was
  // given none.
  CalMorren::Sembrolith::VisualObject* visual = stateVisual;
  if (visual == nullptr && button != nullptr) visual = button->VisualObject();
  if (visual != nullptr && visual->IsInitialized()) sequence.Play(visual, false, true, true);
}

ButtonWithAdsSembrolithAnimator& BuildAdsButton(engine::Transform& parent, const std::string& label,
                                                engine::Vector2 size) {
  namespace parts = widgets::parts;
  using CalMorren::Sembrolith::EaseType;
  // Throws when the style asset is missing: there is no button to build.
  const widgets::LobbyStyle s = widgets::LobbyStyle::Load().value();
  auto& button = parts::MakeButton("AdsButton", parent, {size, s.primary, s.primaryEdge, label, s.buttonTextSize}, s);
  // The badge scales with the button: a height of 100 gives a side of 42 and an offset of -14.7 on
  // both axes.
  const float side = size.y * 0.42f;
  engine::RectTransform& badge =
      parts::Placed("Badge", parts::FaceOf(button), {1, 1}, {side, side}, {-side * 0.35f, -side * 0.35f});
  parts::Paint(badge, parts::Disc(side, engine::Color::White(), 5, s.primaryEdge));
  // Only red, green and blue are held, so these states do not set the badge's alpha. The ids must
  // match the ones the Towards sequences below name.
  const auto tint = [](std::string id, engine::Color c) {
    return parts::Hold(std::move(id), {{"color.r", c.r}, {"color.g", c.g}, {"color.b", c.b}});
  };
  std::vector<CalMorren::Sembrolith::Group> groups;
  groups.emplace_back(
      false, std::vector<CalMorren::Sembrolith::State>{tint("loading", s.coin), tint("ready", engine::Color::White()),
                                                       tint("offline", s.disabled)});
  auto& visual = badge.gameObject().AddComponent<CalMorren::Sembrolith::VisualObject>(std::move(groups));
  badge.gameObject().AddComponent<CalMorren::Sembrolith::UI::Components::VisualObjectUpdater>();

  auto& view = button.gameObject().AddComponent<ButtonWithAdsSembrolithAnimator>();
  view.button = &button;
  view.stateVisual = &visual;
  view.adIsReady = parts::Towards("ready", s.pressSeconds * 2, EaseType::EaseOutQuad);
  view.adIsLoading = parts::Towards("loading", s.pressSeconds * 2, EaseType::EaseOutQuad);
  view.noInternet = parts::Towards("offline", s.pressSeconds * 2, EaseType::EaseOutQuad);
  return view;
}

void AdsButton::Start() {
  if (adsButton != nullptr)
    clicked_ = adsButton->Clicked().Subscribe([this](IClickable&) { AdsButtonClicked.Raise(); });
}

// The copied pointers still name the source's objects; without the mapping a cloned button would
// act on those.
void AdsButton::RemapReferences(const engine::CloneMap& map) {
  adsButton = map(adsButton);
  visualObject = map(visualObject);
}

void AdsButton::SetShown(bool shown) {
  if (visualObject != nullptr) visualObject->SetActive(shown);
}

void AdsButton::SetTappable(bool tappable) {
  if (adsButton != nullptr) adsButton->SetInteractive(tappable, true);
}

void AdsButtonPresenter::Enter(ButtonWithAdsSembrolithAnimator* adsButton) {
  adsButton_ = adsButton;
  cachedState_ = GetAdState();
  // Told outright, without Tick's comparison: a newly attached view needs the state even if it
  // equals the one cached before.
  SetButtonState(cachedState_);
}

void AdsButtonPresenter::Tick() {
  const AdState state = GetAdState();
  if (state == cachedState_) return;
  cachedState_ = state;
  SetButtonState(state);
}

void AdsButtonPresenter::Initialize() {
  if (events_) frame_ = events_->EachFrame().Subscribe([this] { Tick(); });
}

AdState AdsButtonPresenter::ConvertToAdState(bool hasCachedAd) const {
  if (hasCachedAd) return AdState::Available;
  return network_->IsConnected() ? AdState::Loading : AdState::Offline;
}

void AdsButtonPresenter::SetButtonState(AdState state) {
  if (ButtonWithAdsSembrolithAnimator* view = adsButton_.get()) view->SetAdState(state);
}

}  // namespace meta
