/*
 * Guards a file's load and unload with one flag, passing permitted calls to the subclass hooks.
 */
#include "liveops/files/base_live_ops_file.h"

#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

BaseLiveOpsFile::BaseLiveOpsFile(Logging::ILoggerFactory& loggerFactory) : logger_(GetCreativeLogger(loggerFactory)) {}

engine::Task<std::shared_ptr<const engine::ObjectTemplate>> BaseLiveOpsFile::LoadAsync(std::string popupName) {
  if (loaded_) {
    Write(logger_->Warning(), "Try load loaded AssetBundle " + popupName);
    return engine::Task<std::shared_ptr<const engine::ObjectTemplate>>::FromResult(nullptr);
  }
  // Set before the load starts, so a second call during a pending load is turned away too; a null
  // result also leaves it set until Unload.
  loaded_ = true;
  return LoadInternalAsync(std::move(popupName));
}

void BaseLiveOpsFile::Unload() {
  if (!loaded_) {
    Write(logger_->Warning(), "Try to unload unloaded AssetBundle");
    return;
  }
  loaded_ = false;
  UnLoadInternal();
}

}  // namespace Calmorren::LiveOps
