/*
 * Starts the chapters with a download limit counted from the player's real level.
 */
#include "meta/chapters/chapters_starter.h"

namespace meta::chapters {

engine::Task<> ChaptersStarter::StartAsync(engine::CancellationToken cancellation) {
  settings_.DownloadTillLevelNumber = userProgression_->RealLevel() + levelsAhead_;
  // The settings are a member because they must outlive the task.
  co_await chapters_->InitializeAsync(settings_, std::move(cancellation));
}

}  // namespace meta::chapters
