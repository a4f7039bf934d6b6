#pragma once

#include <optional>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ads {

class AdManager;

// The floating button of a run launched with "adoverlay": made once, when
// the ads facade initialises, and kept across scene loads for the run.
struct DebugScreenOverlayBootstrap {
  static constexpr const char* kTemplate = "CalmorrenAdsDebugScreenOverlay";

  // Nothing without the launch argument "adoverlay" (any value counts); at
  // the edge "adoverlay_position" names ("centerright": the right one, else
  // the left). A missing template or button logs one error.
  static void CreateOverlay(AdManager& adManager);
};

// The overlay's draggable button: a tap opens the ads debug screen, a drag
// moves it; a press that has moved more than kDragThreshold units is a drag
// and opens nothing. Darkened while pressed.
class DebugScreenOverlayDraggableButton final : public engine::ComponentBase<DebugScreenOverlayDraggableButton>,
                                                public engine::IPointerDownHandler,
                                                public engine::IPointerUpHandler,
                                                public engine::IBeginDragHandler,
                                                public engine::IDragHandler,
                                                public engine::IEndDragHandler,
                                                public engine::IPointerClickHandler {
 public:
  static constexpr float kDragThreshold = 5;
  static constexpr const char* kRightEdge = "centerright";

  DebugScreenOverlayDraggableButton() = default;
  DebugScreenOverlayDraggableButton(const DebugScreenOverlayDraggableButton& other)
      : ComponentBase(other), adManager(other.adManager) {}

  // Whose debug screen a tap opens.
  AdManager* adManager = nullptr;

  // Vertically centred, touching the right edge for "centerright" and the
  // left edge otherwise.
  void ApplyInitialLayout(const std::optional<std::string>& position);
  [[nodiscard]] bool IsDragging() const { return isDragging_; }

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

 private:
  engine::Canvas* canvas_ = nullptr;
  engine::RectTransform* rectTransform_ = nullptr;
  engine::Image* image_ = nullptr;
  engine::Color originalColor_;
  engine::Color darkenedColor_;
  engine::Vector2 initialPointerPos_;
  bool isDragging_ = false;
};

}  // namespace ads
