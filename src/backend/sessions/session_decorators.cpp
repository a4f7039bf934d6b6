/*
 * Tracks the screen shown last and adds its name to session-state events.
 */
#include "backend/sessions/session_decorators.h"

#include <algorithm>

namespace Calmorren::Sessions {

void LastShownScreenDecorator::DecorateEvent(Analytics::AnalyticsEvent& analyticsEvent) {
  if (analyticsEvent.Name == "Screen_Shown") {
    const Analytics::AnalyticsValue* screen = analyticsEvent.Data.Find("screen_name");
    const auto* text = screen ? std::get_if<std::string>(screen) : nullptr;
    // A "Screen_Shown" whose name is missing or not text clears the remembered one, so "App_Start"
    // holds only until the first such event.
    lastShownScreenName_ = text ? std::optional<std::string>(*text) : std::nullopt;
  }
  const auto& categories = analyticsEvent.Categories;
  if (categories && std::ranges::find(*categories, "SessionState") != categories->end())
    analyticsEvent.Data.Set("screen_name", Analytics::ToAnalyticsValue(lastShownScreenName_));
}

}  // namespace Calmorren::Sessions
