#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"
#include "device/api/i_native_popup.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/navigation/i_navigation.h"
#include "ui/navigation/screen_source.h"
#include "ui/navigation/ui_screen.h"
#include "ui/techart/tech_art_proxy.h"

namespace CalMorren::UI {

// A stack of screens on one canvas, moved by intents: a push finds the
// screen type's template, instantiates it under `Content`, suspends the
// screen below, starts the open animation, hands over the intent and
// reports the screen-shown event; a pop plays the close animation, ends the
// screen's close task, destroys it and resumes the one below. Input is
// locked by named keys while close animations run. Itself a screen, so a
// stack can sit in another.
class NavigationScreen : public engine::ComponentBase<NavigationScreen, UIScreenWithoutIntent>, public INavigation {
 public:
  using NativePopupFactory = std::function<std::shared_ptr<Calmorren::NativePopup::INativePopup>()>;

  explicit NavigationScreen(std::shared_ptr<TechArt::ITechArtProxy> proxy = nullptr,
                            NativePopupFactory nativePopups = {});
  NavigationScreen(const NavigationScreen& other);

  engine::ObjectRef<engine::Transform> Content;
  bool DisableHiddenScreens = false;
  bool FinishAnimationsOnDisabledScreens = false;
  bool UseSortingOverrides = false;
  bool UseNativePopups = false;
  bool DisableInputUponAnimations = true;
  bool HandleAndroidBackButton = false;
  int StartingSortingOrder = 0;
  int SortingOrderIncrement = 100;
  engine::ObjectRef<engine::GameObject> UIBlocker;
  ScreenSource source;

  ScreenEvent& ScreenSuspended() override { return screenSuspended_; }
  ScreenEvent& ScreenResumed() override { return screenResumed_; }
  ScreenEvent& ScreenPushed() override { return screenPushed_; }

  using INavigation::NavigateTo;
  using INavigation::PopTo;
  using INavigation::Push;
  using INavigation::Replace;
  using INavigation::ShowPopup;
  UIScreenWithoutIntent* Push(const ScreenRequest& request, bool animated) override;
  UIScreenWithoutIntent* Replace(const ScreenRequest& request) override;
  engine::Task<UIScreenWithoutIntent*> NavigateTo(ScreenRequest request, bool pushWithOpenAnimation,
                                                  bool popWithCloseAnimation) override;
  engine::Task<> Pop(bool animated) override;
  void PopTo(const ScreenType& type, bool animated) override;
  void PopToRoot(bool animated) override;
  void PopEverything(bool animated) override;
  engine::Task<bool> ShowPopup(ScreenRequest request, std::shared_ptr<SimplePopupIntent> popupIntent,
                               bool forceNativePopup) override;
  [[nodiscard]] const std::vector<engine::ObjectRef<UIScreenWithoutIntent>>& Stack() const override {
    return navigationStack_;
  }
  void DisableInput(const std::string& key) override;
  void EnableInput(const std::string& key) override;
  [[nodiscard]] bool InputEnabled() const { return inputDisableKeys_.empty(); }

  virtual UIScreenWithoutIntent& InstantiateScreen(const engine::GameObject& prefab, engine::Transform* parent);
  // The stack's own back-key handling (the inherited OnAndroidBackPressed
  // closes this screen on its own stack): with input enabled, the top
  // screen's back-key handler.
  virtual void OnStackBackPressed();

  // Walks down from `startIndex` switching screens on or off, through the
  // transparent ones and the first opaque one.
  void SetHiddenScreensEnabled(bool enabled, int startIndex);
  // Runs the object's (active) animators and clip animations to their end.
  static void FinishAnimations(engine::GameObject& object);

  void Awake() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  UIScreenWithoutIntent& PushWithoutSettingIntent(const ScreenRequest& request);
  engine::Task<> DisableScreensBehind(engine::ObjectRef<UIScreenWithoutIntent> screen, engine::Task<> animation);
  engine::Task<> PopInternal(bool animated);
  void ResumeLastScreen();
  void LogScreenShown(const std::optional<UIScreenAnalyticsEvent>& screenShownEvent);
  void SetRaycasterAndBlocker(bool inputEnabled);

  std::vector<engine::ObjectRef<UIScreenWithoutIntent>> navigationStack_;
  std::set<std::string> inputDisableKeys_;
  int inputBlockKeyCounter_ = 0;
  engine::ObjectRef<engine::GraphicRaycaster> graphicRaycaster_;
  std::shared_ptr<TechArt::ITechArtProxy> proxy_;
  Calmorren::Analytics::IAnalytics* analytics_ = nullptr;
  NativePopupFactory nativePopupFactory_;
  std::shared_ptr<Calmorren::NativePopup::INativePopup> nativePopup_;
  ScreenEvent screenSuspended_;
  ScreenEvent screenResumed_;
  ScreenEvent screenPushed_;
};

}  // namespace CalMorren::UI
