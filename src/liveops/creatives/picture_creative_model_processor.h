#pragma once

#include <memory>

#include "engine/async/task.h"
#include "foundation/logger_factory.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/picture_cache.h"
#include "liveops/creatives/picture_loader.h"

namespace Calmorren::LiveOps {

class ICreativeModelProcessor {
 public:
  virtual ~ICreativeModelProcessor() = default;
  virtual engine::Task<> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) = 0;
  virtual void ReleaseCreativeModel(CreativeModel& model) = 0;
};

// Gives every picture entry its texture, from the picture cache or
// downloaded and then cached; an entry whose picture cannot be had stays
// without one. Releasing drops the textures.
class PictureCreativeModelProcessor final : public ICreativeModelProcessor {
 public:
  PictureCreativeModelProcessor(Logging::ILoggerFactory& loggerFactory, std::shared_ptr<IPictureLoader> pictureLoader,
                                std::shared_ptr<IPictureCache> pictureCache);

  engine::Task<> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) override;
  void ReleaseCreativeModel(CreativeModel& model) override;

 private:
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<IPictureLoader> pictureLoader_;
  std::shared_ptr<IPictureCache> pictureCache_;
};

}  // namespace Calmorren::LiveOps
