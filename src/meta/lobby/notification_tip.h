#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "device/api/i_notification_tip.h"
#include "engine/async/task.h"
#include "engine/ui/text_label.h"
#include "flow/asset_source.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace meta {

// A short message over whatever is on screen; any touch closes it.
class NotificationTipScreen final
    : public engine::ComponentBase<NotificationTipScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  NotificationTipScreen() = default;
  NotificationTipScreen(const NotificationTipScreen& other)
      : ComponentBase(other), canvas(other.canvas), notificationText(other.notificationText) {}

  engine::Canvas* canvas = nullptr;
  engine::TextLabel* notificationText = nullptr;

  // Opens, stays `duration` seconds of game time or until touched, closes.
  engine::Task<> Present(float duration);
  void OnCloseClicked() { isClosed_ = true; }
  void SetNotificationText(const std::string& text);
  void SetCamera(engine::Camera* camera);
  [[nodiscard]] bool IsClosed() const { return isClosed_; }

 protected:
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool isClosed_ = false;
};

inline constexpr std::string_view kNotificationTipScreenPrefab = "Meta/NotificationTipScreen";

void RegisterNotificationTipScreenPrefab();

// Shows tips one after another on a new tip screen each: a tip asked for
// while one is up waits its turn, so no tip ever touches a screen another
// one destroyed.
class NotificationTipService final : public device::INotificationTip {
 public:
  explicit NotificationTipService(flow::AssetSource<NotificationTipScreen>& screens) : screens_(screens) {}

  void Show(const std::string& message, float duration) override;
  void ShowAdFailure(bool isAdShown, float duration) override;
  [[nodiscard]] std::size_t Waiting() const { return queue_.size(); }

 private:
  struct Tip {
    std::string message;
    float duration;
  };
  engine::Task<> ShowQueued();

  flow::AssetSource<NotificationTipScreen>& screens_;
  std::deque<Tip> queue_;
  bool showing_ = false;
};

}  // namespace meta
