#pragma once

#include <memory>
#include <string>

#include "foundation/logger_factory.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// A file that is loaded from its first load until Unload: a second load
// while loaded, or an unload while not, only warns.
class BaseLiveOpsFile : public ILiveOpsFile {
 public:
  [[nodiscard]] bool Loaded() const final { return loaded_; }
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string popupName) final;
  void Unload() final;

 protected:
  explicit BaseLiveOpsFile(Logging::ILoggerFactory& loggerFactory);

  virtual engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadInternalAsync(std::string popupName) = 0;
  virtual void UnLoadInternal() = 0;

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  bool loaded_ = false;
};

}  // namespace Calmorren::LiveOps
