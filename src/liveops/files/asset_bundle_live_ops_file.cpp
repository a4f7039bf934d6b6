#include "liveops/files/asset_bundle_live_ops_file.h"

#include "engine/async/awaitables.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

AssetBundleLiveOpsFile::AssetBundleLiveOpsFile(std::shared_ptr<const engine::AssetBundle> bundle,
                                               Logging::ILoggerFactory& loggerFactory)
    : bundle_(std::move(bundle)), logger_(GetCreativeLogger(loggerFactory)) {}

engine::Task<std::shared_ptr<const engine::ObjectTemplate>> AssetBundleLiveOpsFile::LoadAsync(std::string popupName) {
  if (loaded_) {
    Write(logger_->Warning(), "Try load loaded AssetBundle " + popupName);
    return engine::Task<std::shared_ptr<const engine::ObjectTemplate>>::FromResult(nullptr);
  }
  loaded_ = true;
  return LoadInternalAsync(std::move(popupName));
}

engine::Task<std::shared_ptr<const engine::ObjectTemplate>> AssetBundleLiveOpsFile::LoadInternalAsync(
    std::string popupName) {
  // Kept by the frame, so an Unload during the load cannot free it.
  const std::shared_ptr<const engine::AssetBundle> bundle = bundle_;
  co_await engine::NextFrame();
  co_return bundle ? bundle->LoadTemplate(popupName) : nullptr;
}

void AssetBundleLiveOpsFile::Unload() {
  if (!loaded_) {
    Write(logger_->Warning(), "Try to unload unloaded AssetBundle");
    return;
  }
  loaded_ = false;
  bundle_.reset();
}

}  // namespace Calmorren::LiveOps
