#pragma once

#include <memory>
#include <string>

#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// A downloaded file that holds no object: every load gives none.
class EmptyLiveOpsFile final : public ILiveOpsFile {
 public:
  [[nodiscard]] bool Loaded() const override { return false; }
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string) override {
    return engine::Task<std::shared_ptr<const engine::ObjectTemplate>>::FromResult(nullptr);
  }
  void Unload() override {}
};

}  // namespace Calmorren::LiveOps
