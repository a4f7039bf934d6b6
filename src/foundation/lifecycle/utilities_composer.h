/*
 * Declares a composer that holds one downloader and one clock for sharing, next to a reference to
 * a logger factory it does not own.
 */
#pragma once

#include <memory>

#include "foundation/downloader/i_file_downloader.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Host::Utilities {

// The shared logger factory, file downloader and SDK clock.
class UtilitiesComposer final : public Builder::IHostComposer {
 public:
  UtilitiesComposer();

  using Downloader = ::Calmorren::FileDownloader::IFileDownloader;
  using Clock = ::Calmorren::DateTimeProvider::IDateTimeProvider;

  [[nodiscard]] Logging::ILoggerFactory& LoggerFactory() const { return loggerFactory_; }
  // Refers to the composer's own pointer; copy it to keep the service alive beyond the composer.
  [[nodiscard]] const std::shared_ptr<Downloader>& FileDownloader() const { return fileDownloader_; }
  [[nodiscard]] const std::shared_ptr<Clock>& DateTimeProvider() const { return dateTimeProvider_; }

 private:
  // Must stay declared before the downloader, whose construction uses it.
  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<Downloader> fileDownloader_;
  std::shared_ptr<Clock> dateTimeProvider_;
};

}  // namespace Calmorren::Host::Utilities
