#include "app/boot/game_analytic_decorators_composer.h"

#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

// Waiting for the analytics subsystem's metadata store: keeps the screen
// name in memory and adds it to the events it decorates.
class ScreenNameSource final : public analytics::IMetaDataAnalytics {
 public:
  [[nodiscard]] const std::string& ScreenName() const override { return screenName_; }
  void SetScreenName(std::string screenName) override { screenName_ = std::move(screenName); }

 private:
  std::string screenName_;
};

class ScreenNameDecorator final : public Calmorren::Analytics::IAnalyticsDecorator {
 public:
  explicit ScreenNameDecorator(std::shared_ptr<analytics::IMetaDataAnalytics> source) : source_(std::move(source)) {}
  void DecorateEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent) override {
    if (source_->ScreenName().empty()) return;
    analyticsEvent.Data.Set("screen_name", source_->ScreenName());
  }

 private:
  std::shared_ptr<analytics::IMetaDataAnalytics> source_;
};

}  // namespace

GameAnalyticDecoratorsComposer::GameAnalyticDecoratorsComposer(
    std::shared_ptr<Calmorren::Analytics::IAnalytics> analytics)
    : MetaDataAnalyticsSource(std::make_shared<ScreenNameSource>()) {
  analytics->AddDecorators({std::make_shared<ScreenNameDecorator>(MetaDataAnalyticsSource)},
                           {"GamePlayCore", "Ui", "GamePlayOther", "CoreEvent", "IAP", "Ads", "SessionState"});
}

void GameAnalyticDecoratorsComposer::Initialize() {}

}  // namespace app
