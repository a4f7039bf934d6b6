#pragma once

#include <memory>

#include "engine/di/entry_points.h"
#include "meta/api/i_user_progression.h"
#include "meta/chapters/chapters.h"

namespace meta::chapters {

// Starts the chapters once, downloading the packs of the next `levelsAhead`
// levels beyond the player's level.
class ChaptersStarter final : public engine::di::IAsyncStartable {
 public:
  ChaptersStarter(std::shared_ptr<IChapters> chapters, std::shared_ptr<meta::IUserProgression> userProgression,
                  int levelsAhead)
      : chapters_(std::move(chapters)), userProgression_(std::move(userProgression)), levelsAhead_(levelsAhead) {}

  engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

  [[nodiscard]] const Settings& settings() const { return settings_; }

 private:
  std::shared_ptr<IChapters> chapters_;
  std::shared_ptr<meta::IUserProgression> userProgression_;
  int levelsAhead_;
  Settings settings_;
};

}  // namespace meta::chapters
