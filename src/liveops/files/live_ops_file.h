#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/object_template.h"
#include "engine/async/task.h"
#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

// Where a creative's asset bundle is: the manifest naming it and the bundle.
struct DownloadAssetBundleModel {
  std::string AssetBundleManifestUrl;
  std::string AssetBundleUrl;
  GLIMO_JSON_RECORD(DownloadAssetBundleModel, GLIMO_JSON_NAMED(AssetBundleManifestUrl, "manifest_url"),
                    GLIMO_JSON_NAMED(AssetBundleUrl, "url"))
};
struct DownloadFileModel {
  DownloadAssetBundleModel DownloadAssetBundleModel;
  GLIMO_JSON_RECORD(DownloadFileModel, GLIMO_JSON_NAMED(DownloadAssetBundleModel, "asset_bundle"))
};

// A downloaded popup file: loads the popup's object template by name.
class ILiveOpsFile {
 public:
  virtual ~ILiveOpsFile() = default;
  [[nodiscard]] virtual bool Loaded() const = 0;
  // Null when the file was already loaded or holds no such template.
  virtual engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string popupName) = 0;
  virtual void Unload() = 0;
};

class ILiveOpsFilesInUse {
 public:
  virtual ~ILiveOpsFilesInUse() = default;
  [[nodiscard]] virtual bool IsFileUsed(const ILiveOpsFile& file) const = 0;
};

class ILiveOpsFileCache {
 public:
  virtual ~ILiveOpsFileCache() = default;
  virtual void RemoveCache(const ILiveOpsFile& file) = 0;
};

class ILiveOpsFileDownloader {
 public:
  virtual ~ILiveOpsFileDownloader() = default;
  // Null when the manifest names no bundle, or the manifest or bundle is
  // refused or not delivered; faults when the manifest bundle holds no
  // readable manifest.
  virtual engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) = 0;
};

}  // namespace Calmorren::LiveOps
