#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/math.h"
#include "engine/ui/font.h"

namespace engine {

class Panel;

// The smallest retained-mode element tree the UI documents need: elements
// with inline styles, laid out by a flex box model on a panel, with
// attach/detach/geometry events and per-element scheduled work.

enum class FlexDirection { Column, Row };
enum class PickingMode { Position, Ignore };
// None takes the element and its subtree out of layout and drawing.
enum class DisplayStyle { Flex, None };

struct StyleEdges {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const StyleEdges&) const = default;
};
struct StyleCorners {
  float topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
};
struct StyleBorderColors {
  Color left = Color::Clear(), right = Color::Clear(), top = Color::Clear(), bottom = Color::Clear();
};

// Values set on the element itself (lengths in panel pixels).
struct InlineStyle {
  std::optional<float> width, height;
  StyleEdges margin, padding, borderWidth;
  StyleCorners borderRadius;
  StyleBorderColors borderColor;
  std::optional<Color> backgroundColor;
  std::optional<Color> color;
  FlexDirection flexDirection = FlexDirection::Column;
  float flexGrow = 0;
  float flexShrink = 1;
  PickingMode pickingMode = PickingMode::Position;
  DisplayStyle display = DisplayStyle::Flex;
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
};

// Work an element runs every `interval` ms while it is on a panel and the
// item is not paused.
class ScheduledItem {
 public:
  explicit ScheduledItem(std::function<void()> work) : work_(std::move(work)) {}
  ScheduledItem& Every(double intervalMs) {
    interval_ = intervalMs;
    return *this;
  }
  void Pause() { active_ = false; }
  void Resume() {
    if (!active_) elapsed_ = 0;
    active_ = true;
  }
  [[nodiscard]] bool isActive() const { return active_; }
  // Called by the panel with the time passed.
  void Advance(double ms);

 private:
  std::function<void()> work_;
  double interval_ = 0;
  double elapsed_ = 0;
  bool active_ = true;
};

class VisualElement {
 public:
  VisualElement() = default;
  virtual ~VisualElement();
  VisualElement(const VisualElement&) = delete;
  VisualElement& operator=(const VisualElement&) = delete;

  std::string name;
  InlineStyle style;

  // Adds to the content container (this element unless it names another).
  VisualElement& Add(std::unique_ptr<VisualElement> child);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Adds to this element's own children, whatever its content container.
  VisualElement& HierarchyAdd(std::unique_ptr<VisualElement> child);
  std::unique_ptr<VisualElement> RemoveFromHierarchy();
  [[nodiscard]] virtual VisualElement* contentContainer() { return this; }
  [[nodiscard]] const std::vector<std::unique_ptr<VisualElement>>& hierarchy() const { return children_; }
  [[nodiscard]] VisualElement* parent() const { return parent_; }
  // The first element of that name in this subtree, or null.
  [[nodiscard]] VisualElement* Q(std::string_view elementName);

  [[nodiscard]] Panel* panel() const { return panel_; }
  // The border box in panel pixels (origin at the panel's top left).
  [[nodiscard]] const Rect& layout() const { return layout_; }
  [[nodiscard]] const StyleEdges& resolvedMargin() const { return style.margin; }

  Event<> AttachedToPanel;
  Event<> DetachedFromPanel;
  Event<> GeometryChanged;

  ScheduledItem& Schedule(std::function<void()> work);

  // Copies one markup attribute; false for an attribute the element does
  // not take.
  virtual bool SetAttribute(std::string_view attribute, std::string_view value);
  // The content's own size (text), before padding and border.
  [[nodiscard]] virtual Vector2 MeasureContent() const { return {}; }

 private:
  friend class Panel;
  void SetPanel(Panel* panel);

  std::vector<std::unique_ptr<VisualElement>> children_;
  VisualElement* parent_ = nullptr;
  Panel* panel_ = nullptr;
  Rect layout_;
  std::vector<std::unique_ptr<ScheduledItem>> scheduled_;
};

// A line of text.
class TextElement : public VisualElement {
 public:
  TextElement() = default;
  explicit TextElement(std::string text) : text_(std::move(text)) {}
  [[nodiscard]] const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  bool SetAttribute(std::string_view attribute, std::string_view value) override;
  [[nodiscard]] Vector2 MeasureContent() const override;

 private:
  std::string text_;
};

// Hosts an element tree at a size, against a screen of another size.
class Panel {
 public:
  Panel(Vector2 size, Vector2 screenSize) : size_(size), screen_size_(screenSize) {}
  ~Panel();
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  [[nodiscard]] Vector2 size() const { return size_; }
  void set_size(Vector2 size) { size_ = size; }
  [[nodiscard]] Vector2 screenSize() const { return screen_size_; }
  void set_screenSize(Vector2 size) { screen_size_ = size; }

  // The panel's root fills it; attaching raises AttachedToPanel down the
  // tree, parents first.
  VisualElement& SetRoot(std::unique_ptr<VisualElement> root);
  [[nodiscard]] VisualElement* root() const { return root_.get(); }

  // Lays the tree out by its styles, then raises GeometryChanged on every
  // element whose box changed (parents first); again while handlers change
  // the geometry, a few passes at most.
  void Layout();
  // Runs the scheduled work of the elements on the panel.
  void Tick(double ms);
  // A screen point (pixels, origin top left) in panel pixels.
  [[nodiscard]] Vector2 ScreenToPanel(Vector2 screen) const;

 private:
  // True when some box changed.
  bool LayoutPass();

  Vector2 size_;
  Vector2 screen_size_;
  std::unique_ptr<VisualElement> root_;
};

}  // namespace engine
