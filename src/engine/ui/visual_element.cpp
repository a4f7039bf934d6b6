/*
 * Keeps a tree of elements, gives it a flex layout and runs timed work on it. Parents own their
 * children, while plain pointers lead back to the parent and the panel; adding, removing and
 * SetPanel keep those in step. Layout measures an element from its descendants up but places boxes
 * from the root down, since a child's box depends on its parent's. Boxes are worked out only in
 * Layout, so a style change shows after the next call. Tick walks the same tree to advance its
 * scheduled items.
 */
#include "engine/ui/visual_element.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/log.h"

namespace engine {
namespace {

bool Horizontal(const VisualElement& e) { return e.style.flexDirection == FlexDirection::Row; }

// Main is the axis the children follow and Cross the other one, so the same steps serve rows and
// columns.
float Main(Vector2 v, bool horizontal) { return horizontal ? v.x : v.y; }
float Cross(Vector2 v, bool horizontal) { return horizontal ? v.y : v.x; }

// Padding plus border on each axis.
Vector2 Insets(const InlineStyle& s) {
  return {s.padding.left + s.padding.right + s.borderWidth.left + s.borderWidth.right,
          s.padding.top + s.padding.bottom + s.borderWidth.top + s.borderWidth.bottom};
}

// The border box an element asks for: its set size, else its content's.
Vector2 Measure(const VisualElement& e) {
  // Outer sizes add up along the main axis and the largest counts across it. A column of two 10 by
  // 20 children, each with a left margin of 5, has content 15 wide and 40 high.
  Vector2 content = e.MeasureContent();
  const bool horizontal = Horizontal(e);
  float main = 0, cross = 0;
  for (const auto& child : e.hierarchy()) {
    if (child->style.display == DisplayStyle::None) continue;
    const Vector2 size = Measure(*child);
    const InlineStyle& m = child->style;
    const Vector2 outer{size.x + m.margin.left + m.margin.right, size.y + m.margin.top + m.margin.bottom};
    main += Main(outer, horizontal);
    cross = std::max(cross, Cross(outer, horizontal));
  }
  const Vector2 children = horizontal ? Vector2{main, cross} : Vector2{cross, main};
  content = {std::max(content.x, children.x), std::max(content.y, children.y)};
  const Vector2 insets = Insets(e.style);
  // A set size is already the border box, so insets are added only to a measured one.
  return {e.style.width.value_or(content.x + insets.x), e.style.height.value_or(content.y + insets.y)};
}

}  // namespace

void ScheduledItem::Advance(double ms) {
  if (!active_) return;
  elapsed_ += ms;
  // Without an interval the work runs once per call, however much time has passed.
  if (interval_ <= 0) {
    work_();
    return;
  }
  // Catches up on missed runs: an interval of 100 after 250 ms runs twice and keeps 50. `active_`
  // is checked again each time so that work pausing its own item stops the loop.
  while (active_ && elapsed_ >= interval_) {
    elapsed_ -= interval_;
    work_();
  }
}

VisualElement::~VisualElement() = default;

VisualElement& VisualElement::Add(std::unique_ptr<VisualElement> child) {
  VisualElement* container = contentContainer();
  // A container may name a further container, so this repeats until one names itself or none.
  return (container != nullptr && container != this) ? container->Add(std::move(child))
                                                     : HierarchyAdd(std::move(child));
}

VisualElement& VisualElement::HierarchyAdd(std::unique_ptr<VisualElement> child) {
  // Taken before the move below, which leaves `child` null.
  VisualElement& added = *child;
  added.parent_ = this;
  children_.push_back(std::move(child));
  // Attached only once linked in, so handlers already see the parent. Off a panel, the subtree
  // waits until an ancestor is attached.
  if (panel_ != nullptr) added.SetPanel(panel_);
  return added;
}

std::unique_ptr<VisualElement> VisualElement::RemoveFromHierarchy() {
  // An element without a parent, such as a panel's root, is not removed and gives null.
  if (parent_ == nullptr) return nullptr;
  auto& siblings = parent_->children_;
  const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  // Ownership is moved out before the slot is erased; otherwise the erase would destroy this
  // element. The caller then owns the whole subtree.
  std::unique_ptr<VisualElement> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  SetPanel(nullptr);
  return self;
}

VisualElement* VisualElement::Q(std::string_view elementName) {
  // Searched depth first, so a match deep inside an early child comes before a later sibling.
  if (name == elementName) return this;
  for (const auto& child : children_)
    if (VisualElement* found = child->Q(elementName)) return found;
  return nullptr;
}

ScheduledItem& VisualElement::Schedule(std::function<void()> work) {
  // Each item has its own allocation, so the returned reference stays valid as the list grows.
  scheduled_.push_back(std::make_unique<ScheduledItem>(std::move(work)));
  return *scheduled_.back();
}

bool VisualElement::SetAttribute(std::string_view attribute, std::string_view value) {
  if (attribute == "name") {
    name = value;
    return true;
  }
  return false;
}

void VisualElement::SetPanel(Panel* panel) {
  if (panel_ == panel) return;
  // Detach handlers still see the old panel and attach handlers already see the new one. A move
  // between two panels raises both.
  if (panel_ != nullptr) DetachedFromPanel.Raise();
  panel_ = panel;
  if (panel_ != nullptr) AttachedToPanel.Raise();
  for (const auto& child : children_) child->SetPanel(panel);
}

bool TextElement::SetAttribute(std::string_view attribute, std::string_view value) {
  if (attribute == "text") {
    text_ = value;
    return true;
  }
  return VisualElement::SetAttribute(attribute, value);
}

Vector2 TextElement::MeasureContent() const {
  if (text_.empty()) return {};
  // The size is rounded to whole pixels and kept at 1 or more: 13.6 asks for 14.
  const auto font = Font::Get(style.fontStyle, std::max(1, static_cast<int>(std::lround(style.fontSize))));
  if (!font) return {};
  return {static_cast<float>(font->Width(text_)), static_cast<float>(font->lineHeight())};
}

Panel::~Panel() {
  // Detaches while the tree is still alive, so its handlers can run.
  if (root_) root_->SetPanel(nullptr);
}

VisualElement& Panel::SetRoot(std::unique_ptr<VisualElement> root) {
  if (root_) root_->SetPanel(nullptr);
  root_ = std::move(root);
  root_->SetPanel(this);
  return *root_;
}

// Ends at the first pass that changes no box, or after the fourth.
void Panel::Layout() {
  // Geometry handlers may change styles (insets): settle in a few passes.
  for (int pass = 0; pass < 4 && LayoutPass(); ++pass) {
  }
}

bool Panel::LayoutPass() {
  if (!root_) return false;
  // The old boxes, listed parents first, which also sets the order of the events below.
  std::vector<std::pair<VisualElement*, Rect>> before;
  const std::function<void(VisualElement&)> remember = [&](VisualElement& e) {
    before.emplace_back(&e, e.layout_);
    for (const auto& child : e.children_) remember(*child);
  };
  remember(*root_);

  // Each element places its children in its content box along its axis:
  // set or measured bases, free space shared by grow (or taken by shrink
  // weighted by basis), children stretched across.
  const std::function<void(VisualElement&)> place = [&](VisualElement& e) {
    const InlineStyle& s = e.style;
    const Rect content{e.layout_.x + s.borderWidth.left + s.padding.left,
                       e.layout_.y + s.borderWidth.top + s.padding.top, std::max(0.0f, e.layout_.width - Insets(s).x),
                       std::max(0.0f, e.layout_.height - Insets(s).y)};
    const bool horizontal = Horizontal(e);
    const float available = horizontal ? content.width : content.height;
    const float crossAvailable = horizontal ? content.height : content.width;
    std::vector<float> bases;
    float used = 0, grow = 0, shrink = 0;
    for (const auto& child : e.children_) {
      const InlineStyle& c = child->style;
      if (c.display == DisplayStyle::None) {
        // A placeholder keeps `bases` in step with the child indices.
        bases.push_back(0);
        continue;
      }
      const float base = Main(Measure(*child), horizontal);
      const float margins = horizontal ? c.margin.left + c.margin.right : c.margin.top + c.margin.bottom;
      bases.push_back(base);
      used += base + margins;
      grow += c.flexGrow;
      shrink += c.flexShrink * base;
    }
    const float free = available - used;
    float cursor = horizontal ? content.x : content.y;
    for (std::size_t i = 0; i < e.children_.size(); ++i) {
      VisualElement& child = *e.children_[i];
      const InlineStyle& c = child.style;
      // A hidden child keeps its last box, so it raises no geometry event.
      if (c.display == DisplayStyle::None) continue;
      float main = bases[i];
      // With 60 free, grow factors 1 and 2 add 20 and 40.
      if (free > 0 && grow > 0) main += free * c.flexGrow / grow;
      // Larger bases give up more: 80 and 40 in a space of 90 are 30 over, so with equal shrink
      // factors they lose 20 and 10.
      if (free < 0 && shrink > 0) main = std::max(0.0f, main + free * c.flexShrink * bases[i] / shrink);
      const float before = horizontal ? c.margin.left : c.margin.top;
      const float after = horizontal ? c.margin.right : c.margin.bottom;
      const float crossBefore = horizontal ? c.margin.top : c.margin.left;
      const float crossAfter = horizontal ? c.margin.bottom : c.margin.right;
      const std::optional<float> crossSet = horizontal ? c.height : c.width;
      // A set cross size is used as it stands; otherwise the child stretches to what its margins
      // leave.
      const float cross = crossSet.value_or(std::max(0.0f, crossAvailable - crossBefore - crossAfter));
      cursor += before;
      child.layout_ = horizontal ? Rect{cursor, content.y + crossBefore, main, cross}
                                 : Rect{content.x + crossBefore, cursor, cross, main};
      cursor += main + after;
      // Must follow the assignment of the child's box, from which its own children are placed.
      place(child);
    }
  };
  const InlineStyle& r = root_->style;
  // The root fills the panel less its margins; its own width and height styles are not used.
  root_->layout_ = {r.margin.left, r.margin.top, size_.x - r.margin.left - r.margin.right,
                    size_.y - r.margin.top - r.margin.bottom};
  place(*root_);

  bool changed = false;
  // Raised only after the whole tree is placed, so handlers read finished boxes.
  for (const auto& [element, rect] : before) {
    if (element->layout_ == rect) continue;
    changed = true;
    element->GeometryChanged.Raise();
  }
  return changed;
}

void Panel::Tick(double ms) {
  if (!root_) return;
  // Display is not looked at here, so hidden elements' items run too.
  const std::function<void(VisualElement&)> run = [&](VisualElement& e) {
    for (const auto& item : e.scheduled_) item->Advance(ms);
    for (const auto& child : e.children_) run(*child);
  };
  run(*root_);
}

Vector2 Panel::ScreenToPanel(Vector2 screen) const {
  // An axis with no screen size is left unscaled. A panel 1920 wide on a screen 3840 wide maps x
  // 100 to 50.
  const Vector2 scale{screen_size_.x > 0 ? size_.x / screen_size_.x : 1,
                      screen_size_.y > 0 ? size_.y / screen_size_.y : 1};
  return {screen.x * scale.x, screen.y * scale.y};
}

}  // namespace engine
