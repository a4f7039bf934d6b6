#pragma once

#include <string>

#include "engine/ui/screen.h"
#include "engine/ui/visual_element.h"

namespace ui::designsystem {

// A full-size container whose content keeps inside the device's safe area;
// its own margins count towards the insets when collapsing. With
// "force-orientation-check" it also re-checks every 250 ms for turns by 180
// degrees, which change no geometry.
class SafeAreaContainer : public engine::VisualElement {
 public:
  struct Offset {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    [[nodiscard]] std::string ToString() const;
    bool operator==(const Offset&) const = default;
  };

  static constexpr const char* kContentName = "safe-area-content-container";
  static constexpr double kOrientationPollMs = 250;

  // Reads the screen of the loop it is made on.
  SafeAreaContainer();
  explicit SafeAreaContainer(const engine::Screen& screen);

  bool collapseMargins = true;
  bool excludeLeft = false, excludeRight = false, excludeTop = false, excludeBottom = false;
  bool forceOrientationCheck = false;

  [[nodiscard]] VisualElement* contentContainer() override { return content_; }
  [[nodiscard]] Offset GetSafeAreaOffset() const;
  [[nodiscard]] Offset GetMarginOffset() const;
  [[nodiscard]] bool OrientationPollActive() const { return poller_->isActive(); }

  // "collapse-margins", "exclude-left|right|top|bottom",
  // "force-orientation-check": "true" or "false".
  bool SetAttribute(std::string_view attribute, std::string_view value) override;

 private:
  void ApplyInsets();
  void PollOrientation();

  const engine::Screen& screen_;
  VisualElement* content_ = nullptr;
  engine::ScreenOrientation screenOrientation_ = engine::ScreenOrientation::Unknown;
  engine::ScheduledItem* poller_ = nullptr;
  engine::Subscription attached_, detached_, geometry_;
};

}  // namespace ui::designsystem
