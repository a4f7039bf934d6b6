/*
 * Keeps an inner content element clear of the screen's unsafe edges by giving it margins.
 * ApplyInsets works them out from the screen's safe area, the exclude flags and the container's
 * own margin, and runs on each geometry change. A scheduled poll, active only while attached and
 * only if asked for, covers the half turns that raise no such change.
 */
#include "ui/designsystem/safe_area_container.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/ui_document_reader.h"

namespace ui::designsystem {

std::string SafeAreaContainer::Offset::ToString() const {
  const auto text = [](float v) {
    std::string s = std::to_string(v);
    // The point stops the erasing, so "10.000000" becomes "10." and then "10", while "12.500000"
    // becomes "12.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  return "l: " + text(Left) + ", r: " + text(Right) + ", t:" + text(Top) + ", b: " + text(Bottom);
}

SafeAreaContainer::SafeAreaContainer() : SafeAreaContainer(engine::PlayerLoop::Current().Service<engine::Screen>()) {}

SafeAreaContainer::SafeAreaContainer(const engine::Screen& screen) : screen_(screen) {
  style.pickingMode = engine::PickingMode::Ignore;
  style.flexGrow = 1;
  style.flexShrink = 1;
  auto content = std::make_unique<VisualElement>();
  content->name = kContentName;
  content->style.pickingMode = engine::PickingMode::Ignore;
  content->style.flexGrow = 1;
  content->style.flexShrink = 1;
  // The hierarchy takes ownership of the element; content_ only points to it.
  content_ = &HierarchyAdd(std::move(content));
  // The flag is read only here, so changing it while attached takes effect at the next attach.
  // Recording the orientation first gives the first poll a current value to compare with. poller_
  // is assigned further down, so these handlers must not run before the constructor ends.
  attached_ = AttachedToPanel.Subscribe([this] {
    if (!forceOrientationCheck) return;
    screenOrientation_ = screen_.orientation();
    poller_->Resume();
  });
  detached_ = DetachedFromPanel.Subscribe([this] { poller_->Pause(); });
  geometry_ = GeometryChanged.Subscribe([this] { ApplyInsets(); });
  poller_ = &Schedule([this] { PollOrientation(); }).Every(kOrientationPollMs);
  poller_->Pause();
}

void SafeAreaContainer::PollOrientation() {
  if (panel() == nullptr) return;
  // The test below holds when the two values differ by an XOR of 3 or 7: 1 and 2 give 3, 3 and 4
  // give 7. A quarter turn such as 1 to 3 gives 2, and no turn gives 0, so neither passes.
  const auto previous = static_cast<int>(screenOrientation_);
  const auto current = static_cast<int>(screen_.orientation());
  // A turn by 180 degrees (portrait <-> upside down, landscape left <->
  // right) changes no geometry, so the insets are re-applied here.
  if (((previous ^ current) | 4) == 7) ApplyInsets();
  screenOrientation_ = screen_.orientation();
}

void SafeAreaContainer::ApplyInsets() {
  const Offset s = GetSafeAreaOffset();
  const Offset m = GetMarginOffset();
  engine::StyleEdges& margin = content_->style.margin;
  // Collapsing counts the container's own margin towards the inset: with an inset of 40 and a
  // margin of 16 the content gets 24, with an inset of 10 it gets 0. Otherwise the full 40 is
  // added to the 16.
  if (collapseMargins) {
    margin = {std::max(s.Left, m.Left) - m.Left, std::max(s.Right, m.Right) - m.Right, std::max(s.Top, m.Top) - m.Top,
              std::max(s.Bottom, m.Bottom) - m.Bottom};
  } else {
    margin = {s.Left, s.Right, s.Top, s.Bottom};
  }
}

SafeAreaContainer::Offset SafeAreaContainer::GetSafeAreaOffset() const {
  const engine::Rect area = screen_.safeArea();  // pixels, origin bottom left
  const auto w = static_cast<float>(screen_.width()), h = static_cast<float>(screen_.height());
  const engine::Panel* host = panel();
  const auto toPanel = [&](engine::Vector2 p) { return host != nullptr ? host->ScreenToPanel(p) : p; };
  // The values converted are distances from the edges, not corners. On a screen 2000 high with an
  // area at y 60 and height 1840, the top inset is 2000 - 1900 = 100 and the bottom one 60.
  // Without a panel they stay in pixels.
  const engine::Vector2 topLeft = toPanel({area.x, h - (area.y + area.height)});
  const engine::Vector2 bottomRight = toPanel({w - (area.width + area.x), area.y});
  return {excludeLeft ? 0 : topLeft.x, excludeRight ? 0 : bottomRight.x, excludeTop ? 0 : topLeft.y,
          excludeBottom ? 0 : bottomRight.y};
}

SafeAreaContainer::Offset SafeAreaContainer::GetMarginOffset() const {
  const engine::StyleEdges& m = resolvedMargin();
  return {m.left, m.right, m.top, m.bottom};
}

bool SafeAreaContainer::SetAttribute(std::string_view attribute, std::string_view value) {
  bool* field = attribute == "collapse-margins"          ? &collapseMargins
                : attribute == "exclude-left"            ? &excludeLeft
                : attribute == "exclude-right"           ? &excludeRight
                : attribute == "exclude-top"             ? &excludeTop
                : attribute == "exclude-bottom"          ? &excludeBottom
                : attribute == "force-orientation-check" ? &forceOrientationCheck
                                                         : nullptr;
  // Names not listed above go to the base class. A listed one returns true even when its value
  // does not parse, and the field then keeps its value.
  if (field == nullptr) return VisualElement::SetAttribute(attribute, value);
  if (const auto parsed = engine::ParseBoolAttribute(value)) {
    *field = *parsed;
  } else {
    engine::Log::Warning("SafeAreaContainer: " + std::string(attribute) + " takes true or false, not \"" +
                         std::string(value) + "\"");
  }
  return true;
}

}  // namespace ui::designsystem
