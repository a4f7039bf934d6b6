#pragma once

#include <algorithm>
#include <memory>

#include "app/api/last_seen_progress.h"
#include "foundation/data_source.h"

namespace meta {

// The last-seen record, loaded anew on each use so that the level's win
// state and both lobby sequences see each other's writes.
class LastSeenProgressStore {
 public:
  using Source = Calmorren::Data::IMutableDataSource<app::LastSeenProgress>;
  explicit LastSeenProgressStore(std::shared_ptr<Source> source) : source_(std::move(source)) {}

  [[nodiscard]] app::LastSeenProgress Load() const { return source_->Load().Result.value_or(app::LastSeenProgress{}); }
  // The last win's coins, in the balance but not yet flown into the lobby's
  // counter.
  [[nodiscard]] int UnshownWinCoins() const { return std::max(Load().coinsFromLastWin, 0); }
  void SetLevel(int level) {
    app::LastSeenProgress progress = Load();
    progress.level = level;
    Save(progress);
  }
  void SetCoinsFromLastWin(int coins) {
    app::LastSeenProgress progress = Load();
    progress.coinsFromLastWin = coins;
    Save(progress);
  }

 private:
  void Save(const app::LastSeenProgress& progress) {
    Calmorren::Data::LogIfSaveFailed(source_->Save(progress), "Last seen progress");
  }

  std::shared_ptr<Source> source_;
};

}  // namespace meta
