#pragma once

#include <memory>

#include "engine/di/object_resolver.h"
#include "level/api/i_chapter_service.h"
#include "level/api/i_level_loader.h"

namespace level {

// Builds the level of a number from the catalogue's record: need-fill
// levels get the "figures" goal, order levels the "orders" goal, and a level
// with both gets both (target bottles first). The win conditions come from
// the resolver, a new object each.
class LevelLoader final : public ILevelLoader {
 public:
  LevelLoader(std::shared_ptr<IChapterService> chapterService,
              std::shared_ptr<engine::di::IObjectResolver> objectResolver);

  // Null for a number with no record, and for a malformed record (logged).
  std::shared_ptr<ILevel> LoadLevel(int levelNumber) override;

 private:
  std::shared_ptr<IChapterService> chapterService_;
  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
};

}  // namespace level
