/*
 * Keeps UI screens in a stack whose last entry is on top. A push suspends the old top,
 * instantiates the new screen, starts its open animation and can hide the covered screens once
 * that ends; a pop shows them again, removes the entry and destroys the screen after its close
 * animation. PopInternal leaves resuming the screen below to its callers. Coroutines that use
 * members after a wait hold an ObjectRef to this component and test it first. Input blocks are
 * counted by key, so overlapping animations can each hold one.
 */
#include "ui/navigation/navigation_screen.h"

#include <stdexcept>

#include "engine/animation/clip_animation.h"
#include "engine/di/type_name.h"
#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "ui/navigation/simple_popup.h"

namespace CalMorren::UI {

NavigationScreen::NavigationScreen(std::shared_ptr<TechArt::ITechArtProxy> proxy, NativePopupFactory nativePopups)
    : proxy_(std::move(proxy)), nativePopupFactory_(std::move(nativePopups)) {}

// Copies settings and services only. The stack, the input keys, the events and the cached popup
// and analytics hub start out fresh, so a clone opens its own screens.
NavigationScreen::NavigationScreen(const NavigationScreen& other)
    : ComponentBase(other),
      INavigation(),
      Content(other.Content),
      DisableHiddenScreens(other.DisableHiddenScreens),
      FinishAnimationsOnDisabledScreens(other.FinishAnimationsOnDisabledScreens),
      UseSortingOverrides(other.UseSortingOverrides),
      UseNativePopups(other.UseNativePopups),
      DisableInputUponAnimations(other.DisableInputUponAnimations),
      HandleAndroidBackButton(other.HandleAndroidBackButton),
      StartingSortingOrder(other.StartingSortingOrder),
      SortingOrderIncrement(other.SortingOrderIncrement),
      UIBlocker(other.UIBlocker),
      source(other.source),
      proxy_(other.proxy_),
      nativePopupFactory_(other.nativePopupFactory_) {}

// The copy constructor takes these pointers over as they are, so they name the original's objects
// until mapped here.
void NavigationScreen::RemapReferences(const engine::CloneMap& map) {
  Content = map(Content);
  UIBlocker = map(UIBlocker);
}

void NavigationScreen::Awake() { graphicRaycaster_ = GetComponentInParent<engine::GraphicRaycaster>(); }

void NavigationScreen::Update() {
  if (HandleAndroidBackButton &&
      engine::PlayerLoop::Current().Service<engine::Input>().GetKeyDown(engine::KeyCode::Escape))
    OnStackBackPressed();
}

void NavigationScreen::OnStackBackPressed() {
  if (!InputEnabled() || navigationStack_.empty()) return;
  // An entry can be null when its screen was destroyed without being popped.
  if (auto* top = navigationStack_.back().get()) top->OnAndroidBackPressed();
}

UIScreenWithoutIntent& NavigationScreen::InstantiateScreen(const engine::GameObject& prefab,
                                                           engine::Transform* parent) {
  UIScreenWithoutIntent& screen = source.Instantiate(prefab, parent, this, this);
  // Raised before the screen is on the stack or has its intent, so listeners can rely on neither.
  screenPushed_.Raise(&screen);
  return screen;
}

UIScreenWithoutIntent& NavigationScreen::PushWithoutSettingIntent(const ScreenRequest& request) {
  // Fails before anything changed when there is no template.
  const engine::GameObject& prefab = source.TemplateFor(request);
  if (!navigationStack_.empty()) {
    if (auto* top = navigationStack_.back().get()) {
      top->OnSuspend();
      screenSuspended_.Raise(top);
    }
  }
  UIScreenWithoutIntent& screen = InstantiateScreen(prefab, Content.get());
  if (UseSortingOverrides) {
    engine::GameObject& object = screen.gameObject();
    if (object.GetComponent<engine::GraphicRaycaster>() == nullptr) {
      if (object.GetComponent<engine::Canvas>() == nullptr) object.AddComponent<engine::Canvas>();
      object.AddComponent<engine::GraphicRaycaster>();
    }
    auto* canvas = object.GetComponent<engine::Canvas>();
    // Reached when the screen came with a raycaster but no canvas, since the block above is then
    // skipped.
    if (canvas == nullptr) canvas = &object.AddComponent<engine::Canvas>();
    canvas->set_overrideSorting(true);
    // The new screen is not on the stack yet, hence the + 1. With a start of 100 and an increment
    // of 10, the third screen gets 100 + 10 * 3 = 130.
    canvas->set_sortingOrder(StartingSortingOrder +
                             SortingOrderIncrement * (static_cast<int>(navigationStack_.size()) + 1));
  }
  navigationStack_.emplace_back(&screen);
  return screen;
}

UIScreenWithoutIntent* NavigationScreen::Push(const ScreenRequest& request, bool animated) {
  UIScreenWithoutIntent& screen = PushWithoutSettingIntent(request);
  // The animation is requested before the intent is set, so a screen must not depend on its intent
  // in these calls.
  engine::Task<> animation = animated ? screen.StartOpenAnimation() : screen.SkipOpenAnimation();
  DisableScreensBehind(engine::ObjectRef<UIScreenWithoutIntent>(&screen), animation).Forget();
  if (request.setIntent) request.setIntent(screen);
  LogScreenShown(screen.ScreenShownEvent());
  return &screen;
}

// Hides what an opaque new screen covers, but only after its open animation, because the lower
// screens may be seen until then. The stack size is noted before the wait: with 3 screens, hiding
// starts at index 1, just below the new one.
engine::Task<> NavigationScreen::DisableScreensBehind(engine::ObjectRef<UIScreenWithoutIntent> screen,
                                                      engine::Task<> animation) {
  if (!DisableHiddenScreens || !screen || screen->Transparent || navigationStack_.size() < 2) co_return;
  const engine::ObjectRef<NavigationScreen> self(this);
  const std::size_t count = navigationStack_.size();
  co_await animation;
  // A pop during the open animation cancels the hiding.
  if (self && navigationStack_.size() >= count) SetHiddenScreensEnabled(false, static_cast<int>(count) - 2);
}

// Walks down from startIndex through transparent screens up to and including the first opaque one,
// which covers the rest. With an opaque A at the bottom, a transparent B and C on top, a start of
// 1 handles B and then A. A start of -1, from a stack of one, does nothing.
void NavigationScreen::SetHiddenScreensEnabled(bool enabled, int startIndex) {
  for (int i = startIndex; i >= 0 && i < static_cast<int>(navigationStack_.size()); --i) {
    UIScreenWithoutIntent* screen = navigationStack_[static_cast<std::size_t>(i)].get();
    if (screen == nullptr) continue;
    if (!enabled && FinishAnimationsOnDisabledScreens) {
      screen->FinishAnimationsTriggered = true;
      // Done while the object is still active, so the screen is already in its end pose when it is
      // shown again.
      FinishAnimations(screen->gameObject());
    }
    screen->gameObject().SetActive(enabled);
    if (!screen->Transparent) break;
  }
}

void NavigationScreen::FinishAnimations(engine::GameObject& object) {
  for (auto* animator : object.GetComponentsInChildren<engine::Animator>()) {
    if (animator->layerCount() == 0) continue;
    const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
    // Looping states have no end to reach and are left alone. A 2 second state at 0.25 is advanced
    // by 2 * 0.75 = 1.5 seconds.
    if (!state.loop && state.normalizedTime < 1) animator->Advance(state.length * (1 - state.normalizedTime));
  }
  for (auto* animation : object.GetComponentsInChildren<engine::ClipAnimation>()) {
    for (engine::ClipAnimationState& state : animation->states())
      if (state.enabled && state.length() > 0) state.set_normalizedTime(1);
    // Applies the end times set above to the animated objects.
    animation->Sample();
  }
}

// Takes the top screen off the stack before the first wait, so callers can start several pops in a
// row and a closing screen no longer counts as the top. An empty stack is left as it is.
engine::Task<> NavigationScreen::PopInternal(bool animated) {
  if (navigationStack_.empty()) co_return;
  const engine::ObjectRef<NavigationScreen> self(this);
  engine::ObjectRef<UIScreenWithoutIntent> screen;
  try {
    // The screens below come back first, so that they are visible behind the close animation.
    if (DisableHiddenScreens) SetHiddenScreensEnabled(true, static_cast<int>(navigationStack_.size()) - 2);
    screen = navigationStack_.back();
    navigationStack_.pop_back();
    // An exception from OnClose is logged below, and the screen is still animated out and
    // destroyed.
    if (screen) screen->OnClose();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
  if (animated && screen) {
    const UIScreenWithoutIntent& popped = *screen;
    // The counter keeps the keys distinct when two screens of one type close at the same time;
    // otherwise the first to finish would release the other's block.
    const std::string key =
        "ui-" + std::to_string(inputBlockKeyCounter_++) + "-" + engine::di::TypeName(typeid(popped));
    DisableInput(key);
    if (auto* raycaster = screen->GetComponent<engine::GraphicRaycaster>()) raycaster->set_enabled(false);
    std::exception_ptr failure;
    try {
      co_await screen->StartCloseAnimation();
    } catch (...) {
      // Kept for the log instead of passed on, so a failed animation does not prevent the clean-up
      // that follows.
      failure = std::current_exception();
    }
    if (failure) engine::Log::Exception(failure);
    // Released whatever the animation did, or input would stay locked.
    if (self) EnableInput(key);
  }
  if (screen) {
    // Completed after the animation, so a caller waiting in ShowPopup gets its answer only then.
    // Completion may run code that destroys the screen, hence the second check.
    screen->CompleteCloseTask();
    if (screen) engine::Object::Destroy(&screen->gameObject());
  }
}

engine::Task<> NavigationScreen::Pop(bool animated) {
  const engine::ObjectRef<NavigationScreen> self(this);
  co_await PopInternal(animated);
  // Here the resume waits for the close animation, whereas PopTo and PopToRoot resume the new top
  // without waiting.
  if (self) ResumeLastScreen();
}

void NavigationScreen::ResumeLastScreen() {
  if (navigationStack_.empty()) return;
  if (auto* top = navigationStack_.back().get()) {
    top->OnResume();
    screenResumed_.Raise(top);
  }
}

// Pops until the top screen matches or only the root is left, even if the root is of another type.
// The remaining top is resumed even when nothing was popped.
void NavigationScreen::PopTo(const ScreenType& type, bool animated) {
  while (navigationStack_.size() > 1) {
    const auto* top = navigationStack_.back().get();
    if (top != nullptr && type.matches(*top)) break;
    PopInternal(animated).Forget();
  }
  ResumeLastScreen();
}

void NavigationScreen::PopToRoot(bool animated) {
  while (navigationStack_.size() > 1) PopInternal(animated).Forget();
  ResumeLastScreen();
}

void NavigationScreen::PopEverything(bool animated) {
  PopToRoot(animated);
  Pop(true).Forget();
}

UIScreenWithoutIntent* NavigationScreen::Replace(const ScreenRequest& request) {
  // Without an animation the pop has nothing to wait for, so it is complete before the push.
  // PopInternal is used because the screen below should not be resumed just to be covered again.
  PopInternal(false).Forget();
  return Push(request, true);
}

engine::Task<UIScreenWithoutIntent*> NavigationScreen::NavigateTo(ScreenRequest request, bool pushWithOpenAnimation,
                                                                  bool popWithCloseAnimation) {
  const engine::ObjectRef<NavigationScreen> self(this);
  // The old screen is fully closed before the new one is created, and this component may be
  // destroyed in the meantime.
  co_await PopInternal(popWithCloseAnimation);
  if (!self) throw std::logic_error("The navigation stack was destroyed while navigating");
  co_return Push(request, pushWithOpenAnimation);
}

// With DisableInputUponAnimations off, neither the raycaster nor the blocker changes, though the
// callers still record their keys.
void NavigationScreen::SetRaycasterAndBlocker(bool inputEnabled) {
  if (!DisableInputUponAnimations) return;
  if (graphicRaycaster_) graphicRaycaster_->set_enabled(inputEnabled);
  if (UIBlocker) UIBlocker->SetActive(!inputEnabled);
}

// The first key blocks input and the last one released restores it: after disabling with "a" and
// "b", enabling "a" changes nothing and enabling "b" unblocks.
void NavigationScreen::DisableInput(const std::string& key) {
  inputDisableKeys_.insert(key);
  if (inputDisableKeys_.size() == 1) SetRaycasterAndBlocker(false);
}

void NavigationScreen::EnableInput(const std::string& key) {
  inputDisableKeys_.erase(key);
  if (inputDisableKeys_.empty()) SetRaycasterAndBlocker(true);
}

engine::Task<bool> NavigationScreen::ShowPopup(ScreenRequest request, std::shared_ptr<SimplePopupIntent> popupIntent,
                                               bool forceNativePopup) {
  if (!UseNativePopups && !forceNativePopup) {
    UIScreenWithoutIntent* popup = Push(request, true);
    // Fetched before the wait, because the popup object is destroyed once it has closed.
    const engine::Task<bool> closed = popup->CloseTask();
    co_return co_await closed;
  }
  // The native path reads its texts and actions from the intent, so a null one is replaced by a
  // default.
  if (!popupIntent) popupIntent = std::make_shared<SimplePopupIntent>();
  if (!nativePopup_) {
    if (!nativePopupFactory_) throw std::logic_error("No native popups for this navigation stack");
    nativePopup_ = nativePopupFactory_();
  }
  LogScreenShown(popupIntent->ScreenShownEvent);
  const SimplePopupIntent& intent = *popupIntent;
  const std::string title = LocalizedText(intent.TitleKey, intent.Title);
  const std::string message = LocalizedText(intent.MessageKey, intent.Message);
  const std::string yes = LocalizedText(intent.YesButtonTextKey, intent.YesButtonText);
  // With this local handle, nothing after the waits below reads a member, so the answer can arrive
  // after this component is gone.
  const auto popup = nativePopup_;
  if (intent.HasNoButton) {
    const std::string no = LocalizedText(intent.NoButtonTextKey, intent.NoButtonText);
    const bool accepted = co_await popup->ShowPopup(title, message, yes, no);
    const auto& action = accepted ? popupIntent->YesButtonAction : popupIntent->NoButtonAction;
    if (action) action();
    co_return accepted;
  }
  const bool answer = co_await popup->ShowPopup(title, message, yes, std::nullopt);
  // With a single button the yes action runs whatever the answer was.
  if (popupIntent->YesButtonAction) popupIntent->YesButtonAction();
  co_return answer;
}

void NavigationScreen::LogScreenShown(const std::optional<UIScreenAnalyticsEvent>& screenShownEvent) {
  if (!screenShownEvent) return;
  // The hub is looked up at the first event that needs it and then cached, so a stack whose
  // screens report no events works without a proxy.
  if (analytics_ == nullptr && proxy_) analytics_ = proxy_->Analytics();
  // When called from Push, this throws with the screen already on the stack and its intent set.
  if (analytics_ == nullptr) throw std::logic_error("No analytics hub for the screen-shown event");
  using Calmorren::Analytics::ToAnalyticsValue;
  Calmorren::Analytics::AnalyticsEvent event;
  event.Name = screenShownEvent->Name;
  event.Categories = std::vector<std::string>{"Global"};
  event.Data.Add("argument_type", ToAnalyticsValue(screenShownEvent->ArgumentType));
  event.Data.Add("argument_value", ToAnalyticsValue(screenShownEvent->ArgumentValue));
  event.Data.Add("screen_name", ToAnalyticsValue(screenShownEvent->ScreenName));
  event.Data.Add("game_type", ToAnalyticsValue(screenShownEvent->GameType));
  event.Data.Add("subgame", ToAnalyticsValue(screenShownEvent->Subgame));
  event.Payload = screenShownEvent->Payload;
  analytics_->SendEvent(event);
}

}  // namespace CalMorren::UI
