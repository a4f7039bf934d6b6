/*
 * Hands the default logger factory to the downloader by address, so the factory reference is bound
 * first; the clock needs neither of them.
 */
#include "foundation/lifecycle/utilities_composer.h"

#include "foundation/downloader/file_downloader.h"

namespace Calmorren::Host::Utilities {

UtilitiesComposer::UtilitiesComposer()
    : loggerFactory_(Logging::LoggerFactory::Default()),
      fileDownloader_(std::make_shared<::Calmorren::FileDownloader::FileDownloader>(&loggerFactory_)),
      dateTimeProvider_(std::make_shared<::Calmorren::DateTimeProvider::SystemDateTimeProvider>()) {}

}  // namespace Calmorren::Host::Utilities
