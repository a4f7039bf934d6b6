/*
 * Holds the rows of a debug page and turns the tester's actions into calls of the rows' callbacks.
 * The Add methods fill in a DebugItem and pass it to Append, which gives it an id and raises
 * Changed. Actions find their row by id, store the new state and then call the callback. They do
 * not raise Changed themselves, so whoever delivers an action asks for the redraw.
 */
#include "platform/debugsheet/debug_page.h"

#include <algorithm>

#include "platform/debugsheet/debug_sheet.h"

namespace platform::debugsheet {

int DebugPageBase::Append(DebugItem item) {
  // Ids only count up and are not reused after a removal: with rows 1, 2 and 3, removing 2 makes
  // the next row 4. An old id therefore cannot hit a newer row.
  item.id = nextId_++;
  items_.push_back(std::move(item));
  Changed.Raise();
  return items_.back().id;
}

namespace {

DebugItem Row(DebugItemKind kind, std::string text) {
  DebugItem item;
  item.kind = kind;
  item.text = std::move(text);
  return item;
}

}  // namespace

int DebugPageBase::AddLabel(std::string text, std::string subText) {
  DebugItem item = Row(DebugItemKind::Label, std::move(text));
  item.subText = std::move(subText);
  return Append(std::move(item));
}

int DebugPageBase::AddButton(std::string text, std::function<void()> onClick, std::string subText, bool destructive) {
  DebugItem item = Row(DebugItemKind::Button, std::move(text));
  item.subText = std::move(subText);
  item.destructive = destructive;
  item.onClick = std::move(onClick);
  return Append(std::move(item));
}

int DebugPageBase::AddSwitch(std::string text, bool isOn, std::function<void(bool)> onSwitch) {
  DebugItem item = Row(DebugItemKind::Switch, std::move(text));
  item.isOn = isOn;
  item.onSwitch = std::move(onSwitch);
  return Append(std::move(item));
}

int DebugPageBase::AddSlider(std::string text, float value, float min, float max, std::function<void(float)> onSlide) {
  DebugItem item = Row(DebugItemKind::Slider, std::move(text));
  item.value = value;
  item.min = min;
  item.max = max;
  item.onSlide = std::move(onSlide);
  return Append(std::move(item));
}

// The text is stored as given; nothing here parses it or checks that it is a number.
int DebugPageBase::AddIntInput(std::string text, std::string input, std::function<void(const std::string&)> onInput) {
  DebugItem item = Row(DebugItemKind::IntInput, std::move(text));
  item.input = std::move(input);
  item.onInput = std::move(onInput);
  return Append(std::move(item));
}

int DebugPageBase::AddPageLink(std::string text, PageFactory make, std::function<void(DebugPageBase&)> onLoad) {
  DebugItem item = Row(DebugItemKind::PageLink, std::move(text));
  // A link is a row whose click builds a fresh page each time, so state kept in the page does not
  // survive closing it. Without a sheet the click does nothing. onLoad has to run before PushPage,
  // which starts Initialize.
  item.onClick = [this, make = std::move(make), onLoad = std::move(onLoad)] {
    if (sheet_ == nullptr) return;
    std::unique_ptr<DebugPageBase> page = make();
    if (onLoad) onLoad(*page);
    sheet_->PushPage(std::move(page));
  };
  return Append(std::move(item));
}

void DebugPageBase::RemoveItem(int id) {
  // An unknown id removes nothing and causes no redraw.
  if (std::erase_if(items_, [id](const DebugItem& item) { return item.id == id; }) > 0) Changed.Raise();
}

void DebugPageBase::RemoveAllItems() {
  items_.clear();
  Changed.Raise();
}

// The pointer is into the vector, so adding or removing rows can invalidate it; keep the id
// instead. After editing a row through it, call RefreshItem or Reload to have the change drawn.
DebugItem* DebugPageBase::Item(int id) {
  const auto it = std::ranges::find(items_, id, &DebugItem::id);
  return it != items_.end() ? &*it : nullptr;
}

DebugItem* DebugPageBase::Find(std::string_view text) {
  const auto it = std::ranges::find(items_, text, &DebugItem::text);
  return it != items_.end() ? &*it : nullptr;
}

// The id is unused: Changed carries no row, so one refreshed row costs a redraw of the page.
void DebugPageBase::RefreshItem(int /*id*/) { Changed.Raise(); }
void DebugPageBase::Reload() { Changed.Raise(); }

void DebugPageBase::Click(int id) {
  // Copied: the handler may remove the row or close the page.
  if (const DebugItem* item = Item(id); item != nullptr && item->onClick) std::function<void()>(item->onClick)();
}

void DebugPageBase::Switch(int id, bool isOn) {
  DebugItem* item = Item(id);
  if (item == nullptr) return;
  // Stored before the callback, so a handler that looks the row up already sees the new state.
  item->isOn = isOn;
  if (item->onSwitch) std::function<void(bool)>(item->onSwitch)(isOn);
}

void DebugPageBase::Slide(int id, float value) {
  DebugItem* item = Item(id);
  if (item == nullptr) return;
  // The callback gets the clamped value: with a range of 0 to 10, sliding to 12 stores and reports
  // 10. std::clamp needs min to be no greater than max.
  item->value = std::clamp(value, item->min, item->max);
  if (item->onSlide) std::function<void(float)>(item->onSlide)(item->value);
}

void DebugPageBase::Type(int id, std::string input) {
  DebugItem* item = Item(id);
  if (item == nullptr) return;
  item->input = std::move(input);
  if (item->onInput) std::function<void(const std::string&)>(item->onInput)(item->input);
}

}  // namespace platform::debugsheet
