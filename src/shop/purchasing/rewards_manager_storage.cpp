/*
 * Reads the rewards record at construction and writes the whole in-memory copy back on request.
 * Callers change the record through Data() and then call Save; load and save errors are logged
 * here, not thrown or returned.
 */
#include "shop/purchasing/rewards_manager_storage.h"

#include <fmt/format.h>

#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {

RewardsManagerStorage::RewardsManagerStorage(Logging::ILoggerFactory& loggerFactory)
    : dataSource_(PurchasingConstants::RewardsDataPath, RewardsManagerData{}),
      logger_(loggerFactory.GetLogger({"KVRSDK", PurchasingConstants::LogTag})) {
  auto loaded = dataSource_.Load();
  loadError_ = loaded.ErrorCode;
  // Only Result is moved from, so the error state of loaded can still be tested below.
  data_ = std::move(loaded.Result).value_or(RewardsManagerData{});
  if (loaded.IsError() && logger_->Error())
    logger_->Error()->Log(fmt::format(
        "The rewards record {} could not be read (error {}): it is kept aside at the next save, and rewards "
        "queued for consumption before it was damaged are reported again by the server.",
        dataSource_.path().string(), loadError_));
}

void RewardsManagerStorage::Save() {
  // A failed write leaves data_ untouched, so the next Save carries this change too.
  const auto saved = dataSource_.Save(data_);
  if (saved.IsError() && logger_->Error())
    logger_->Error()->Log(fmt::format("The rewards record was not saved (error {}).", saved.ErrorCode));
}

}  // namespace Calmorren::Purchasing
