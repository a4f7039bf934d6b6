/*
 * Joins the clicks of several buttons into one task through a shared completion source.
 */
#include "shop/views/first_click.h"

#include <vector>

#include "engine/async/completion_source.h"

namespace Game::Shop {

engine::Task<> FirstClickOf(std::initializer_list<CalMorren::Sembrolith::UI::Components::Button*> buttons) {
  engine::TaskCompletionSource<> tapped;
  // Lives as long as the coroutine, whose end drops the subscriptions. At least one button must be
  // non-null for the wait to end.
  std::vector<engine::Subscription> clicks;
  for (CalMorren::Sembrolith::UI::Components::Button* button : buttons)
    if (button != nullptr)
      clicks.push_back(
          button->Clicked().Subscribe([tapped](CalMorren::Sembrolith::UI::IClickable&) { tapped.TrySetResult(); }));
  co_await tapped.GetTask();
}

}  // namespace Game::Shop
