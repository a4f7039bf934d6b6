#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/animation/animator.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "ui/navigation/ui_screen_analytics_event.h"

namespace CalMorren::UI {

class INavigation;

// Animation ids of the screen templates' graphs.
inline constexpr const char* kAnimatorTriggerOpen = "Open";
inline constexpr const char* kAnimatorTriggerClose = "Close";
inline constexpr const char* kAnimatorStateIdle = "Idle";
inline constexpr const char* kAnimatorStateClose = "Close";
inline constexpr const char* kAnimatorStateOff = "Off";

// A screen kept by a navigation stack, on the root object of its template.
// The stack drives it; the screen only closes itself through Close().
// Open and close animations run on the object's animator: "Open" is
// expected to reach "Idle", "Close" to reach "Off" (by way of "Close").
class UIScreenWithoutIntent : public engine::Component {
 public:
  // The screens behind stay active.
  bool Transparent = false;
  // "Pressing back button on android devices will call Close()"
  bool AndroidBackClosesScreen = true;
  // Set by the stack when it forces the animations to their end.
  bool FinishAnimationsTriggered = false;

  [[nodiscard]] bool IsSuspended() const { return isSuspended_; }
  [[nodiscard]] UIScreenWithoutIntent* Parent() const { return parent_.get(); }
  [[nodiscard]] INavigation* Navigation() const { return navigation_; }
  // Set by the stack or tab bar that created the screen.
  void SetCreator(INavigation* navigation, UIScreenWithoutIntent* parent) {
    navigation_ = navigation;
    parent_ = parent;
  }

  // Ends once per screen, after its close animation, with the close result;
  // a screen destroyed other than by a pop ends it as it goes.
  [[nodiscard]] engine::Task<bool> CloseTask() const { return closeTcs_.GetTask(); }
  void CompleteCloseTask() { closeTcs_.TrySetResult(closeTaskResult_); }
  // A derived screen that overrides it calls this one.
  void OnDestroy() override { CompleteCloseTask(); }

  virtual void OnClose() {}
  virtual void OnResume() { isSuspended_ = false; }
  virtual void OnSuspend() { isSuspended_ = true; }
  virtual engine::Task<> StartOpenAnimation();
  virtual engine::Task<> StartCloseAnimation();
  virtual engine::Task<> SkipOpenAnimation() { return engine::Task<>::CompletedTask(); }
  // A hook for animation events of the template.
  virtual void CloseAnimationComplete() {}
  virtual void Close();
  virtual void OnAndroidBackPressed() {
    if (AndroidBackClosesScreen) Close();
  }
  [[nodiscard]] virtual std::optional<UIScreenAnalyticsEvent> ScreenShownEvent() { return std::nullopt; }

 protected:
  UIScreenWithoutIntent() = default;
  // Settings only: a copy is a new screen with its own close task.
  UIScreenWithoutIntent(const UIScreenWithoutIntent& other)
      : Component(other),
        Transparent(other.Transparent),
        AndroidBackClosesScreen(other.AndroidBackClosesScreen),
        closeTaskResult_(other.closeTaskResult_) {}

  bool closeTaskResult_ = false;

 private:
  bool isSuspended_ = false;
  engine::ObjectRef<engine::Animator> animator_;
  engine::ObjectRef<UIScreenWithoutIntent> parent_;
  INavigation* navigation_ = nullptr;
  engine::TaskCompletionSource<bool> closeTcs_;
};

// A screen with an intent: what it is to show, handed over once after it
// was created, followed by an optional asynchronous load.
template <class TIntent>
class UIScreen : public UIScreenWithoutIntent {
 public:
  using IntentType = TIntent;

  [[nodiscard]] const std::shared_ptr<TIntent>& Intent() const { return intent_; }

  // Stores the intent and runs the loading hooks; with the default load
  // everything has run when the call returns. Callers do not wait for it.
  void SetIntent(std::shared_ptr<TIntent> intent) { RunSetIntent(std::move(intent)).Forget(); }

  // A template variant for this intent, or null for the found one.
  [[nodiscard]] virtual const engine::GameObject* ScreenPrefabOverride(const std::shared_ptr<TIntent>& /*intent*/) {
    return nullptr;
  }

 protected:
  UIScreen() = default;
  UIScreen(const UIScreen& other) : UIScreenWithoutIntent(other) {}

  virtual engine::Task<bool> LoadScreenAsync() { return engine::Task<bool>::FromResult(true); }
  virtual void OnScreenLoading() {}
  virtual void OnScreenLoadFailed() {}
  virtual void OnScreenLoaded() {}

 private:
  engine::Task<> RunSetIntent(std::shared_ptr<TIntent> intent) {
    const engine::ObjectRef<UIScreenWithoutIntent> self(this);
    intent_ = std::move(intent);
    OnScreenLoading();
    enum class Outcome { Loaded, Failed, Canceled } outcome = Outcome::Loaded;
    try {
      co_await LoadScreenAsync();
    } catch (const engine::OperationCanceledException&) {
      outcome = Outcome::Canceled;
    } catch (...) {
      outcome = Outcome::Failed;
    }
    if (!self) co_return;
    if (outcome == Outcome::Loaded) OnScreenLoaded();
    if (outcome == Outcome::Failed) OnScreenLoadFailed();
  }

  std::shared_ptr<TIntent> intent_;
};

}  // namespace CalMorren::UI
