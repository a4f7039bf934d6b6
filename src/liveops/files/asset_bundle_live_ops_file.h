#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "foundation/logger_factory.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// A downloaded bundle. Loaded from the first load until Unload, which drops
// the bundle with everything loaded from it.
class AssetBundleLiveOpsFile final : public ILiveOpsFile {
 public:
  AssetBundleLiveOpsFile(std::shared_ptr<const engine::AssetBundle> bundle, Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] bool Loaded() const override { return loaded_; }
  // Throws std::invalid_argument when the template's record cannot be read.
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string popupName) override;
  void Unload() override;

 private:
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadInternalAsync(std::string popupName);

  std::shared_ptr<const engine::AssetBundle> bundle_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  bool loaded_ = false;
};

}  // namespace Calmorren::LiveOps
