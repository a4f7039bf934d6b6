#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"

namespace engine {
class GameObject;
class RawImage;
class Texture2D;
class VideoPlayer;
}  // namespace engine

namespace ads {

// The full-screen house-ad view ("CalmorrenAdsCanvas"): plays a local file
// into a screen-sized texture shown by its display, and shows its close
// button once, after `closeDelay` seconds of game time counted from the
// first frame or at the end of the video, whichever comes first. The close
// button and the clickable display call RequestClose and RequestClick; a
// playback error raises Errored with the player's message.
class VideoCanvas : public engine::ComponentBase<VideoCanvas> {
 public:
  static constexpr double CheckInterval = 0.1;

  struct References {
    engine::RawImage* videoDisplay = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::VideoPlayer* videoPlayer = nullptr;
  };

  VideoCanvas() = default;
  // Copies the references; a copy plays nothing.
  VideoCanvas(const VideoCanvas& other);
  ~VideoCanvas() override;

  void SetReferences(const References& references);
  [[nodiscard]] engine::RawImage* videoDisplay() const { return videoDisplay_.get(); }
  [[nodiscard]] engine::GameObject* closeButton() const { return closeButton_.get(); }
  [[nodiscard]] engine::VideoPlayer* videoPlayer() const { return videoPlayer_.get(); }
  [[nodiscard]] bool hasShownCloseButton() const { return hasShownCloseButton_; }

  void Play(const std::string& localVideoUrl, float closeDelay);
  // Releases the texture, stops the player and destroys the view.
  void Close();
  void RequestClose() { Closed.Raise(); }
  void RequestClick() { Clicked.Raise(); }

  engine::Event<> Played;
  engine::Event<> Closed;
  engine::Event<const std::string&> Errored;
  engine::Event<> Clicked;

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  void ConfigureVideo(const std::string& localVideoUrl);
  void ConfigureCloseButton(float closeDelay);
  engine::Task<> CheckVideoTime(float delay, engine::CancellationToken token);
  void OnLoopReached();
  void ShowCloseButton();
  void StopTimer();

  engine::ObjectRef<engine::RawImage> videoDisplay_;
  engine::ObjectRef<engine::GameObject> closeButton_;
  engine::ObjectRef<engine::VideoPlayer> videoPlayer_;
  std::shared_ptr<engine::Texture2D> renderTexture_;
  bool hasShownCloseButton_ = false;
  std::optional<engine::CancellationTokenSource> timer_;
  engine::Subscription loopPointReached_;
  engine::Subscription errorReceived_;
};

}  // namespace ads
