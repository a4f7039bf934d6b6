#include "liveops/files/asset_bundle_live_ops_file.h"

#include "engine/async/awaitables.h"

namespace Calmorren::LiveOps {

AssetBundleLiveOpsFile::AssetBundleLiveOpsFile(std::shared_ptr<const engine::AssetBundle> bundle,
                                               Logging::ILoggerFactory& loggerFactory)
    : BaseLiveOpsFile(loggerFactory), bundle_(std::move(bundle)) {}

engine::Task<std::shared_ptr<const engine::ObjectTemplate>> AssetBundleLiveOpsFile::LoadInternalAsync(
    std::string popupName) {
  // Kept by the frame, so an Unload during the load cannot free it.
  const std::shared_ptr<const engine::AssetBundle> bundle = bundle_;
  co_await engine::NextFrame();
  co_return bundle ? bundle->LoadTemplate(popupName) : nullptr;
}

}  // namespace Calmorren::LiveOps
