/*
 * Declares the popup that wraps a native review request: the plugin does the work, and the base
 * class gets its configuration, name and logger from here.
 */
#pragma once

#include <memory>

#include "device/popups/popup.h"
#include "device/rateus/native_review_plugin.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Popups::RateUs {

struct RateUsPopupConstants {
  static constexpr const char* PopupName = "Rate_Us";
};

// The start-up review request; done when the review flow reports back.
class RateUsPopup final : public Popup {
 public:
  RateUsPopup(std::shared_ptr<Data::IDataSource<PopupTriggerConfig>> config,
              std::shared_ptr<INativeReviewPlugin> reviewPlugin, Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] std::string Name() const override { return RateUsPopupConstants::PopupName; }
  engine::Task<> Show(std::string source) override;

 protected:
  [[nodiscard]] const Logging::ILogger<>& Logger() const override { return *_logger; }

 private:
  std::shared_ptr<INativeReviewPlugin> _reviewPlugin;
  // Shared so that Show can give its callback a weak reference, which never keeps the logger
  // alive.
  std::shared_ptr<Logging::ILogger<>> _logger;
};

}  // namespace Calmorren::Popups::RateUs
