#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/calmorren/video_canvas.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"

namespace engine {
class Prefab;
}

namespace ads {

class IAdsFacade;

// Opens the full-screen house-ad view for one show and connects it to the
// show's callbacks: the banner is suppressed while the video plays and
// allowed again when the user closes it or playback fails, and a click
// opens the creative's link with the view left open. Main thread.
class VideoPlayer {
 public:
  static constexpr const char* kTemplateName = "CalmorrenAdsCanvas";

  explicit VideoPlayer(IAdsFacade& adManager);
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;
  // Closes a view still open, calling nothing.
  ~VideoPlayer();

  // `videoUrl` is a local file path, `closeDelay` in seconds. Throws
  // std::runtime_error when the view template cannot be loaded. The close
  // callback gets true on every close by the user.
  void Play(const std::string& videoUrl, std::string redirectUrl, float closeDelay,
            std::function<void()> onClickedCallback, std::function<void(bool)> onClosedCallback,
            std::function<void(const std::string&)> onErrorCallback);

  [[nodiscard]] VideoCanvas* Canvas() const { return videoCanvas_.get(); }

 private:
  void OnPlayed();
  void OnClosed();
  void OnClicked();
  void OnErrored(const std::string& message);
  void CloseView();

  IAdsFacade& adManager_;
  std::shared_ptr<engine::Prefab> template_;
  engine::ObjectRef<VideoCanvas> videoCanvas_;
  std::vector<engine::Subscription> viewEvents_;
  std::function<void()> onClickedCallback_;
  std::function<void(bool)> onClosedCallback_;
  std::function<void(const std::string&)> onErrorCallback_;
  std::string redirectUrl_;
};

}  // namespace ads
