#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "foundation/logger_factory.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::Purchasing {

// "Rewards/RewardsData.json": the transaction id of each announced reward
// not yet consumed on the server, the ids waiting to be reported as
// consumed, in the order queued (an id may repeat), and the store
// transactions whose check by the server has started and not ended.
struct RewardsManagerData {
  std::map<std::int64_t, std::optional<std::string>> _rewardTransactions;
  std::vector<std::int64_t> _pendingRewardIdQueue;
  std::vector<std::string> _checkingTransactions;
  GLIMO_JSON_RECORD(RewardsManagerData, GLIMO_JSON_FIELD(_rewardTransactions), GLIMO_JSON_FIELD(_pendingRewardIdQueue),
                    GLIMO_JSON_FIELD(_checkingTransactions))
};

// The rewards record, read once and then kept in memory as the truth; each
// Save writes it whole (atomically, the replaced file kept as ".bak"). A
// file that cannot be used is brought back from its previous generation;
// failing that the record starts empty, the error is logged, and the first
// save keeps the damaged file aside ("<file>.unreadable") instead of
// overwriting it.
class RewardsManagerStorage {
 public:
  explicit RewardsManagerStorage(Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] RewardsManagerData& Data() { return data_; }
  // The code of the start-up load (0: read, or no file yet).
  [[nodiscard]] int LoadError() const { return loadError_; }
  void Save();

 private:
  Data::PersistentDataSource<RewardsManagerData> dataSource_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  RewardsManagerData data_;
  int loadError_ = 0;
};

}  // namespace Calmorren::Purchasing
