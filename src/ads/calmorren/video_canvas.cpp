/*
 * Plays one local video through a texture shown on a RawImage and decides when the close button
 * appears. Play sets up the texture, the handlers and the timer before it starts the player. The
 * button comes from whichever is first, the CheckVideoTime coroutine or the end of the video, and
 * hasShownCloseButton_ keeps the second from repeating it. Close ends the view by destroying its
 * game object.
 */
#include "ads/calmorren/video_canvas.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"
#include "engine/video/video_player.h"
#include "foundation/logger_factory.h"

namespace ads {

using Calmorren::Logging::Log;

// Copies only the three references; texture, timer and subscriptions stay with the source. The
// pointers still name the source's parts until RemapReferences swaps in the clone's.
VideoCanvas::VideoCanvas(const VideoCanvas& other)
    : engine::ComponentBase<VideoCanvas>(other),
      videoDisplay_(other.videoDisplay_),
      closeButton_(other.closeButton_),
      videoPlayer_(other.videoPlayer_) {}

VideoCanvas::~VideoCanvas() { StopTimer(); }

void VideoCanvas::SetReferences(const References& references) {
  videoDisplay_ = references.videoDisplay;
  closeButton_ = references.closeButton;
  videoPlayer_ = references.videoPlayer;
}

void VideoCanvas::RemapReferences(const engine::CloneMap& map) {
  videoDisplay_ = map(videoDisplay_);
  closeButton_ = map(closeButton_);
  videoPlayer_ = map(videoPlayer_);
}

void VideoCanvas::Play(const std::string& localVideoUrl, float closeDelay) {
  ConfigureVideo(localVideoUrl);
  gameObject().SetActive(true);
  ConfigureCloseButton(closeDelay);
  videoPlayer_->Play();
  Played.Raise();
}

void VideoCanvas::ConfigureVideo(const std::string& localVideoUrl) {
  const auto& screen = engine::PlayerLoop::Current().Service<engine::Screen>();
  // A new texture is transparent black: no stale picture shows before the
  // first frame.
  renderTexture_ = engine::Texture2D::Create(std::max(screen.width(), 1), std::max(screen.height(), 1));
  videoPlayer_->set_targetTexture(renderTexture_);
  videoDisplay_->set_texture(renderTexture_);
  // The handlers are attached before the URL is set, so an error raised while setting it is
  // already forwarded.
  loopPointReached_ = videoPlayer_->loopPointReached().Subscribe([this](engine::VideoPlayer&) { OnLoopReached(); });
  errorReceived_ = videoPlayer_->errorReceived().Subscribe(
      [this](engine::VideoPlayer&, const std::string& message) { Errored.Raise(message); });
  videoPlayer_->set_url(std::string(engine::VideoPlayer::kFileScheme) + localVideoUrl);
}

void VideoCanvas::ConfigureCloseButton(float closeDelay) {
  hasShownCloseButton_ = false;
  closeButton_->SetActive(false);
  // Cancels the wait of an earlier Play, so an old delay cannot show the button for the new video.
  StopTimer();
  timer_.emplace();
  CheckVideoTime(closeDelay, timer_->Token()).Forget();
}

engine::Task<> VideoCanvas::CheckVideoTime(float delay, engine::CancellationToken token) {
  // The delay counts from the first frames, not from Play. With a delay of 5 and 2 seconds of
  // loading, the button comes about 7 seconds after Play, plus up to roughly one CheckInterval.
  co_await engine::WaitUntil([this] { return videoPlayer_ && videoPlayer_->isPlaying() && videoPlayer_->frame() > 0; },
                             token);
  const engine::Time& time = engine::PlayerLoop::Current().time();
  const double start = time.time();
  for (;;) {
    if (!videoPlayer_ || !videoPlayer_->isPlaying()) co_return;
    const double elapsed = time.time() - start;
    if (!hasShownCloseButton_ && elapsed >= delay) {
      Log::Info(fmt::format("[KVRSDK][Ads][Calmorren] Showing close button after {} seconds", elapsed));
      ShowCloseButton();
      co_return;
    }
    co_await engine::Delay(CheckInterval, token);
  }
}

// Covers a video shorter than the delay: a 10 second clip with a delay of 15 gets its button at
// the end.
void VideoCanvas::OnLoopReached() {
  if (hasShownCloseButton_) return;
  Log::Info("[KVRSDK][Ads][Calmorren] Showing close button at video end");
  ShowCloseButton();
}

void VideoCanvas::ShowCloseButton() {
  if (closeButton_) closeButton_->SetActive(true);
  hasShownCloseButton_ = true;
}

void VideoCanvas::Close() {
  StopTimer();
  // The player stops before the texture it draws into is destroyed.
  if (videoPlayer_) videoPlayer_->Stop();
  if (renderTexture_) renderTexture_->Destroy();
  renderTexture_.reset();
  engine::Object::Destroy(&gameObject());
}

void VideoCanvas::OnDestroy() { StopTimer(); }

// Does nothing without a timer, so Close, OnDestroy and the destructor can each call it.
void VideoCanvas::StopTimer() {
  if (timer_) timer_->Cancel();
  timer_.reset();
}

}  // namespace ads
