#include "platform/debugsheet/debug_sheet.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace platform::debugsheet {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using standin_ui::Label;
using standin_ui::RoundedSprite;

// On the 1080 x 1920 reference screen.
// Above every screen of the game.
constexpr int kSortingOrder = 30000;
// The share of the screen left uncovered beside the open drawer, where a tap on the shade closes
// it.
constexpr float kPanelLeft = 0.08f;
constexpr float kMargin = 48;
constexpr float kScreenHeight = 1920;
constexpr float kHeaderHeight = 176;
constexpr float kRowHeight = 96;
constexpr float kRowGap = 16;
// The width follows from the drawer: 0.92 of 1080 is about 994, less a margin of 48 on both sides
// gives 898. Adjust it with kPanelLeft or kMargin.
constexpr Vector2 kRowSize{898, kRowHeight};

const Color kInk = Color::FromHex("#1F2937");
const Color kMuted = Color::FromHex("#6B7280");
const Color kRow = Color::FromHex("#EEF2F7");

// `object` stretched across its parent, `height` tall, `top` below its top.
GameObject* Row(GameObject* object, float top, float height, float left = kMargin, float right = kMargin) {
  auto& rect = object->AddComponent<engine::RectTransform>();
  rect.set_anchorMin({0, 1});
  rect.set_anchorMax({1, 1});
  // Offsets count upwards from the parent's top edge, hence the minus signs: top 200 and height 96
  // span -296 to -200.
  rect.set_offsetMin({left, -(top + height)});
  rect.set_offsetMax({-right, -top});
  return object;
}

// A box `size` big at the parent's right edge, centred vertically.
GameObject* RightBox(Transform* parent, const char* name, Vector2 size, float inset = 16) {
  GameObject* object = GameObject::Create(name, parent);
  auto& rect = object->AddComponent<engine::RectTransform>();
  rect.set_anchorMin({1, 0.5f});
  rect.set_anchorMax({1, 0.5f});
  // With the pivot on the right edge, inset is the gap to the parent's edge whatever the box's
  // width.
  rect.set_pivot({1, 0.5f});
  rect.set_anchoredPosition({-inset, 0});
  rect.set_sizeDelta(size);
  return object;
}

void Tap(GameObject* object, std::function<void()> onClick) {
  object->AddComponent<engine::Button>().onClick().Listen(std::move(onClick));
}

void Text(Transform* parent, const std::string& text, float size, Color color, TextAnchor anchor,
          engine::FontStyle style = engine::FontStyle::Normal) {
  Label(parent, text, size, color, anchor, {0.03f, 0}, {0.97f, 1}).set_fontStyle(style);
}

std::string SliderValue(const DebugItem& item) {
  // Ranges reaching above 1 show whole numbers, others two decimals: 42.4 of 100 reads "42", 0.25
  // of 1 reads "0.25".
  return item.max > 1 ? fmt::format("{:.0f}", item.value) : fmt::format("{:.2f}", item.value);
}

// One row of the page, as its kind draws.
void DrawItem(DebugPageBase& page, const DebugItem& item, GameObject* row) {
  Transform* t = &row->transform();
  // Handlers keep the id, not the item: the reference points into the page's vector, which may
  // move or lose the row before the tap.
  const int id = item.id;
  auto& image = row->AddComponent<engine::Image>();
  switch (item.kind) {
    case DebugItemKind::Button: {
      const bool red = item.destructive;
      image.set_sprite(RoundedSprite(kRowSize, Color::FromHex(red ? "#EF4444" : "#3B82F6"), 6,
                                     Color::FromHex(red ? "#B91C1C" : "#1D4ED8")));
      Text(t, item.text, 36, Color::White(), item.subText.empty() ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft,
           engine::FontStyle::Bold);
      if (!item.subText.empty()) Text(t, item.subText, 28, Color::White(), TextAnchor::MiddleRight);
      // Buttons and page links share this path, since a link keeps its page-opening action in
      // onClick.
      Tap(row, [&page, id] { page.Click(id); });
      return;
    }
    case DebugItemKind::PageLink:
      image.set_sprite(RoundedSprite(kRowSize, kRow));
      Text(t, item.text, 36, kInk, TextAnchor::MiddleLeft, engine::FontStyle::Bold);
      Text(t, ">", 44, kMuted, TextAnchor::MiddleRight, engine::FontStyle::Bold);
      Tap(row, [&page, id] { page.Click(id); });
      return;
    case DebugItemKind::Label: {
      image.set_sprite(RoundedSprite(kRowSize, kRow));
      Text(t, item.text, 32, kInk, TextAnchor::MiddleLeft, engine::FontStyle::Bold);
      // Long values (ids) shrink to fit beside the caption.
      auto& value = Label(t, item.subText, 28, kMuted, TextAnchor::MiddleRight, {0.42f, 0}, {0.97f, 1});
      value.set_enableAutoSizing(true);
      value.set_fontSizeMin(16);
      value.set_fontSizeMax(28);
      return;
    }
    case DebugItemKind::Switch: {
      image.set_sprite(RoundedSprite(kRowSize, kRow));
      Text(t, item.text, 32, kInk, TextAnchor::MiddleLeft);
      GameObject* pill = RightBox(t, "Switch", {120, 64});
      pill->AddComponent<engine::Image>().set_sprite(
          RoundedSprite({120, 64}, Color::FromHex(item.isOn ? "#22C55E" : "#9CA3AF")));
      // The knob's two places mirror each other: 6 from the right when on, and 120 - 52 - 6 = 62
      // from the right when off, which leaves 6 on the left.
      GameObject* knob = RightBox(&pill->transform(), "Knob", {52, 52}, item.isOn ? 6 : 62);
      knob->AddComponent<engine::Image>().set_sprite(RoundedSprite({52, 52}, Color::White()));
      // Fixed at drawing time, so the refresh after the tap is needed both to move the knob and to
      // give the next tap the opposite value.
      const bool next = !item.isOn;
      Tap(row, [&page, id, next] {
        page.Switch(id, next);
        page.RefreshItem(id);
      });
      return;
    }
    case DebugItemKind::Slider: {
      image.set_sprite(RoundedSprite(kRowSize, kRow));
      Text(t, item.text, 28, kInk, TextAnchor::MiddleLeft);
      // The inset of 120 leaves room for the value text at the row's right end.
      GameObject* track = RightBox(t, "Track", {300, 16}, 120);
      track->AddComponent<engine::Image>().set_color(Color::FromHex("#CBD5E1"));
      // An empty range would divide by zero, so it draws no fill. A value of 25 in 0 to 100 fills
      // a quarter of the track.
      const float share = item.max > item.min ? (item.value - item.min) / (item.max - item.min) : 0;
      GameObject* fill = GameObject::Create("Fill", &track->transform());
      standin_ui::Place(fill, {0, 0}, {share, 1})
          .gameObject()
          .AddComponent<engine::Image>()
          .set_color(Color::FromHex("#3B82F6"));
      Text(t, SliderValue(item), 28, kMuted, TextAnchor::MiddleRight);
      // No dragging on the stand-in: each tap moves a tenth of the range,
      // from the end back to the start.
      const float next =
          item.value >= item.max ? item.min : std::min(item.max, item.value + (item.max - item.min) / 10);
      Tap(row, [&page, id, next] {
        page.Slide(id, next);
        page.RefreshItem(id);
      });
      return;
    }
    case DebugItemKind::IntInput: {
      image.set_sprite(RoundedSprite(kRowSize, kRow));
      Text(t, item.text, 32, kInk, TextAnchor::MiddleLeft);
      GameObject* box = RightBox(t, "Field", {260, 72});
      box->AddComponent<engine::Image>().set_sprite(RoundedSprite({260, 72}, Color::White()));
      auto& shown = Label(&box->transform(), item.input, 32, kInk, TextAnchor::MiddleCenter, {0, 0}, {1, 1});
      auto& field = box->AddComponent<engine::InputField>();
      field.set_contentType(engine::InputField::ContentType::IntegerNumber);
      field.SetTextWithoutNotify(item.input);
      // The label mirrors the text during typing; the page hears of it only when editing ends. No
      // refresh follows, as the label already shows the text.
      field.onValueChanged().Listen([&shown](const std::string& text) { shown.set_text(text); });
      field.onEndEdit().Listen([&page, id](const std::string& text) { page.Type(id, text); });
      return;
    }
  }
}

}  // namespace

// Sets the goal only; a state other than FullyOpen heads for MinProgress().
void DebugSheet::AnimateTo(DrawerState state) { target_ = state == DrawerState::FullyOpen ? 1.0f : MinProgress(); }

DefaultDebugPage& DebugSheet::GetOrCreateInitialPage() {
  if (pages_.empty()) PushPage(std::make_unique<DefaultDebugPage>());
  // The cast relies on the bottom page being a DefaultDebugPage, so call this before another kind
  // of page is pushed. PopPages keeps the bottom page, so the reference stays good while the sheet
  // lives.
  return static_cast<DefaultDebugPage&>(*pages_.front());
}

void DebugSheet::PushPage(std::unique_ptr<DebugPageBase> page) {
  // Set before Initialize, so the page can already reach its sheet there. Watching also starts
  // first, so rows that Initialize adds, even later on, lead to a redraw. The task is not awaited:
  // the page may appear before its rows do.
  page->sheet_ = this;
  pages_.push_back(std::move(page));
  Watch(*pages_.back());
  pages_.back()->Initialize().Forget();
}

void DebugSheet::PopPages(int count) {
  // Keeps the first page: with three pages open, a count of 5 becomes 2. An empty stack gives -1
  // and returns below.
  count = std::min(count, PageCount() - 1);
  if (count <= 0) return;
  pages_.resize(pages_.size() - static_cast<std::size_t>(count));
  Watch(*pages_.back());
}

void DebugSheet::Watch(DebugPageBase& page) {
  // The page shown, whether new or returned to, starts at its first row.
  firstRow_ = 0;
  pageChanged_ = page.Changed.Subscribe([this] { dirty_ = true; });
  dirty_ = true;
}

void DebugSheet::Update() {
  // Exact comparison works because the min and max below end on target_ itself rather than near
  // it.
  if (progress_ == target_) return;
  // Unscaled time, so the slide does not depend on the game's time scale.
  const auto step = static_cast<float>(engine::PlayerLoop::Current().time().unscaled_delta_time() / kAnimationSeconds);
  progress_ = progress_ < target_ ? std::min(target_, progress_ + step) : std::max(target_, progress_ - step);
  Place();
}

void DebugSheet::LateUpdate() {
  // Rebuilding waits until here because a tap handler, such as Back, may have asked for it:
  // redrawing at once would destroy the button whose handler is still running.
  if (dirty_) Redraw();
}

void DebugSheet::Place() {
  // Update can get here before the first Redraw has made the drawer.
  if (panel_ == nullptr) return;
  shade_->SetActive(progress_ > MinProgress());
  panel_->SetActive(progress_ > MinProgress());
  auto* rect = panel_->GetComponent<engine::RectTransform>();
  // The distance pushed right, as a share of the screen. Fully open gives 0 and anchors 0.08 to 1;
  // half open gives 0.46 and 0.54 to 1.46; at progress 0 the drawer starts at 1, just off the
  // screen.
  const float hidden = (1 - progress_) * (1 - kPanelLeft);
  rect->set_anchorMin({kPanelLeft + hidden, 0});
  rect->set_anchorMax({1 + hidden, 1});
  shade_->GetComponent<engine::Image>()->set_color(Color{0.06f, 0.09f, 0.16f, 0.6f * progress_});
}

void DebugSheet::Redraw() {
  // Cleared first, so a change raised while drawing is kept for the next redraw.
  dirty_ = false;
  if (shade_ == nullptr) {
    Transform* root = &gameObject().transform();
    shade_ = GameObject::Create("Shade", root);
    standin_ui::Place(shade_, {0, 0}, {1, 1}).gameObject().AddComponent<engine::Image>();
    Tap(shade_, [this] { Hide(); });
    panel_ = GameObject::Create("Drawer", root);
    standin_ui::Place(panel_, {kPanelLeft, 0}, {1, 1});
    panel_->AddComponent<engine::Image>().set_color(standin_ui::StandInLook::Surface());
  }
  if (content_ != nullptr) engine::Object::DestroyImmediate(content_);
  content_ = GameObject::Create("Page", &panel_->transform());
  standin_ui::Place(content_, {0, 0}, {1, 1});
  // Also needed outside animations: a newly made drawer has to take the position of the current
  // progress_.
  Place();
  DebugPageBase* page = CurrentPage();
  if (page == nullptr) return;
  Transform* t = &content_->transform();

  GameObject* header = Row(GameObject::Create("Header", t), 0, kHeaderHeight, 0, 0);
  header->AddComponent<engine::Image>().set_color(Color::FromHex("#1E1B4B"));
  Text(&header->transform(), page->Title(), 56, Color::White(), TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  if (PageCount() > 1)
    standin_ui::PageButton(&header->transform(), "Back", false, {0.03f, 0.2f}, {0.23f, 0.8f}, [this] { PopPages(1); });
  standin_ui::PageButton(&header->transform(), "Close", false, {0.77f, 0.2f}, {0.97f, 0.8f}, [this] { Hide(); });

  // Rows beyond the screen are reached a screenful at a time.
  const auto& items = page->Items();
  // (1920 - 176 - 48) / 112 is 15.1, so 15 rows fit. A longer page shows 14 and gives the last
  // slot to the "More" row.
  const auto fit = static_cast<std::size_t>((kScreenHeight - kHeaderHeight - kMargin) / (kRowHeight + kRowGap));
  const bool paged = items.size() > fit;
  const std::size_t shown = paged ? fit - 1 : items.size();
  // Paging past the end wraps to the start. With 20 rows the taps show 1-14, then 15-20, then 28
  // is out of range and becomes 0. Removed rows can also leave firstRow_ beyond the end.
  if (firstRow_ >= items.size()) firstRow_ = 0;
  float top = kHeaderHeight + kMargin / 2;
  for (std::size_t i = firstRow_; i < std::min(items.size(), firstRow_ + shown); ++i) {
    DrawItem(*page, items[i], Row(GameObject::Create(items[i].text, t), top, kRowHeight));
    top += kRowHeight + kRowGap;
  }
  if (!paged) return;
  GameObject* more = Row(GameObject::Create("More", t), top, kRowHeight);
  more->AddComponent<engine::Image>().set_sprite(RoundedSprite(kRowSize, kRow));
  Text(&more->transform(),
       fmt::format("More rows ({}-{} of {})", firstRow_ + 1, std::min(items.size(), firstRow_ + shown), items.size()),
       32, kMuted, TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  Tap(more, [this, shown] {
    // May step past the last row; the next Redraw brings it back to 0.
    firstRow_ += shown;
    dirty_ = true;
  });
}

DebugSheet& CreateDebugSheet() {
  GameObject* object = GameObject::Create("DebugSheet");
  // Keeps the sheet and its open pages across scene loads.
  GameObject::DontDestroyOnLoad(object);
  engine::Canvas& canvas = standin_ui::OverlayCanvas(object, kSortingOrder);
  // Starts switched off, so the sheet shows nothing until its canvas is enabled; the pointer is
  // stored in the sheet below.
  canvas.set_enabled(false);
  auto& sheet = object->AddComponent<DebugSheet>();
  sheet.canvas = &canvas;
  return sheet;
}

}  // namespace platform::debugsheet
