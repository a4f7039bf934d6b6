/*
 * Describes a navigation stack and turns typed calls on it into type-erased requests. The
 * templates pack a screen type and its intent into a ScreenRequest, pass that to the virtual
 * overload of the same name and cast the resulting screen back to the type asked for. Overloads
 * without an intent go through EmptyIntent with a null pointer. An implementation therefore only
 * has to supply the virtual functions.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "ui/navigation/empty_intent.h"
#include "ui/navigation/screen_type.h"
#include "ui/navigation/ui_screen.h"

namespace CalMorren::UI {

class SimplePopupIntent;

// One request for a screen by type, with what the stack must do with the
// template's component and the new screen for that intent.
struct ScreenRequest {
  ScreenType type;
  // Asks the found template's own component for a variant (null: none).
  std::function<const engine::GameObject*(UIScreenWithoutIntent& templateScreen)> prefabOverride;
  // Hands the new screen its intent.
  std::function<void(UIScreenWithoutIntent& screen)> setIntent;

  // Both functions capture the shared pointer, so the intent lives at least as long as the request
  // or a copy of it.
  template <class TScreen, class TIntent>
  static ScreenRequest For(std::shared_ptr<TIntent> intent) {
    ScreenRequest request{ScreenType::Of<TScreen>(), {}, {}};
    // For a screen not derived from UIScreen<TIntent> both functions stay empty and the intent is
    // dropped, so users of a request must test them before calling.
    if constexpr (std::derived_from<TScreen, UIScreen<TIntent>>) {
      request.prefabOverride = [intent](UIScreenWithoutIntent& screen) {
        // The cast to a TScreen reference throws std::bad_cast when the template carries another
        // screen type; it does not yield null.
        return static_cast<UIScreen<TIntent>&>(dynamic_cast<TScreen&>(screen)).ScreenPrefabOverride(intent);
      };
      request.setIntent = [intent](UIScreenWithoutIntent& screen) {
        static_cast<UIScreen<TIntent>&>(dynamic_cast<TScreen&>(screen)).SetIntent(intent);
      };
    }
    return request;
  }
};

// A navigation stack as its screens see it.
class INavigation {
 public:
  using ScreenEvent = engine::Event<UIScreenWithoutIntent*>;

  virtual ~INavigation() = default;

  virtual ScreenEvent& ScreenSuspended() = 0;
  virtual ScreenEvent& ScreenResumed() = 0;
  virtual ScreenEvent& ScreenPushed() = 0;

  // Throws when the screen type has no template or the template no screen.
  virtual UIScreenWithoutIntent* Push(const ScreenRequest& request, bool animated) = 0;
  virtual UIScreenWithoutIntent* Replace(const ScreenRequest& request) = 0;
  // Takes the request by value because the task may still need it after the call has returned.
  virtual engine::Task<UIScreenWithoutIntent*> NavigateTo(ScreenRequest request, bool pushWithOpenAnimation,
                                                          bool popWithCloseAnimation) = 0;
  virtual engine::Task<> Pop(bool animated) = 0;
  virtual void PopTo(const ScreenType& type, bool animated) = 0;
  virtual void PopToRoot(bool animated) = 0;
  virtual void PopEverything(bool animated) = 0;
  virtual engine::Task<bool> ShowPopup(ScreenRequest request, std::shared_ptr<SimplePopupIntent> popupIntent,
                                       bool forceNativePopup) = 0;
  // Index 0 is the root; the live list, not a copy.
  [[nodiscard]] virtual const std::vector<engine::ObjectRef<UIScreenWithoutIntent>>& Stack() const = 0;
  // Blocks are held by key, so input must be enabled with the same key it was disabled with.
  virtual void DisableInput(const std::string& key) = 0;
  virtual void EnableInput(const std::string& key) = 0;

  template <class TScreen, class TIntent>
  TScreen* Push(std::shared_ptr<TIntent> intent, bool animated) {
    // Null when the created screen is not a TScreen.
    return dynamic_cast<TScreen*>(Push(ScreenRequest::For<TScreen, TIntent>(std::move(intent)), animated));
  }
  template <class TScreen>
  TScreen* Push(bool animated) {
    return Push<TScreen, EmptyIntent>(nullptr, animated);
  }
  template <class TScreen, class TIntent>
  TScreen* Replace(std::shared_ptr<TIntent> intent) {
    return dynamic_cast<TScreen*>(Replace(ScreenRequest::For<TScreen, TIntent>(std::move(intent))));
  }
  template <class TScreen>
  TScreen* Replace() {
    return Replace<TScreen, EmptyIntent>(nullptr);
  }
  template <class TScreen, class TIntent>
  engine::Task<TScreen*> NavigateTo(std::shared_ptr<TIntent> intent, bool pushWithOpenAnimation,
                                    bool popWithCloseAnimation) {
    // The typed cast has to wait for the untyped task, since the new screen exists only after the
    // old one has been popped.
    auto* screen = co_await NavigateTo(ScreenRequest::For<TScreen, TIntent>(std::move(intent)), pushWithOpenAnimation,
                                       popWithCloseAnimation);
    co_return dynamic_cast<TScreen*>(screen);
  }
  template <class TScreen>
  engine::Task<TScreen*> NavigateTo(bool pushWithOpenAnimation, bool popWithCloseAnimation) {
    return NavigateTo<TScreen, EmptyIntent>(nullptr, pushWithOpenAnimation, popWithCloseAnimation);
  }
  template <class TScreen>
  void PopTo(bool animated) {
    PopTo(ScreenType::Of<TScreen>(), animated);
  }
  template <class TScreen>
  engine::Task<bool> ShowPopup(std::shared_ptr<SimplePopupIntent> popupIntent, bool forceNativePopup) {
    // The intent travels twice, inside the request for a popup screen and by itself for a native
    // popup, so it is copied here and not moved.
    return ShowPopup(ScreenRequest::For<TScreen, SimplePopupIntent>(popupIntent), popupIntent, forceNativePopup);
  }
};

}  // namespace CalMorren::UI
