#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// The creative modules' containers: a file is in use while any of them
// holds a creative of it.
class CompositeLiveOpsFilesInUse final : public ILiveOpsFilesInUse {
 public:
  void Add(std::shared_ptr<const ILiveOpsFilesInUse> member) { members_.push_back(std::move(member)); }
  [[nodiscard]] bool IsFileUsed(const ILiveOpsFile& file) const override {
    return std::any_of(members_.begin(), members_.end(), [&](const auto& member) { return member->IsFileUsed(file); });
  }

 private:
  std::vector<std::shared_ptr<const ILiveOpsFilesInUse>> members_;
};

}  // namespace Calmorren::LiveOps
