/*
 * Requests the review flow and turns its callback into a task the popup's caller can await.
 */
#include "device/rateus/rate_us_popup.h"

#include "engine/async/completion_source.h"

namespace Calmorren::Popups::RateUs {

RateUsPopup::RateUsPopup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
                         std::shared_ptr<INativeReviewPlugin> reviewPlugin, Logging::ILoggerFactory& loggerFactory)
    : Popup(std::move(config)),
      _reviewPlugin(std::move(reviewPlugin)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "Popups"})) {}

// This is no coroutine, so a throw from RequestReview leaves Show directly, not through a returned
// task.
engine::Task<> RateUsPopup::Show(std::string /*source*/) {
  Write(Logger().Info(), "Native Review is requested");
  const engine::TaskCompletionSource<> completed;
  const std::weak_ptr<Logging::ILogger<>> logger = _logger;
  // Nothing of the popup itself is captured, so the callback may outlive it; the weak logger then
  // merely skips the log line.
  _reviewPlugin->RequestReview([completed, logger] {
    if (const auto alive = logger.lock(); alive && alive->Info()) alive->Info()->Log("Native Review is completed");
    completed.TrySetResult();
  });
  return completed.GetTask();
}

}  // namespace Calmorren::Popups::RateUs
