#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "foundation/logger_factory.h"
#include "liveops/files/base_live_ops_file.h"

namespace Calmorren::LiveOps {

// A downloaded bundle; unloading drops the bundle with everything loaded
// from it.
class AssetBundleLiveOpsFile final : public BaseLiveOpsFile {
 public:
  AssetBundleLiveOpsFile(std::shared_ptr<const engine::AssetBundle> bundle, Logging::ILoggerFactory& loggerFactory);

 protected:
  // Throws std::invalid_argument when the template's record cannot be read.
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadInternalAsync(std::string popupName) override;
  void UnLoadInternal() override { bundle_.reset(); }

 private:
  std::shared_ptr<const engine::AssetBundle> bundle_;
};

}  // namespace Calmorren::LiveOps
