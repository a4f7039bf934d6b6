#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace platform::debugsheet {

class DebugSheet;

enum class DebugItemKind { Label, Button, Switch, Slider, IntInput, PageLink };

// One row of a page. The callbacks are the page owner's; the sheet calls
// them when the tester acts on the row.
struct DebugItem {
  int id = 0;
  DebugItemKind kind = DebugItemKind::Label;
  std::string text;
  std::string subText;
  // A button that destroys something, drawn in the warning colour.
  bool destructive = false;
  bool isOn = false;
  float value = 0, min = 0, max = 1;
  std::string input;
  std::function<void()> onClick;
  std::function<void(bool)> onSwitch;
  std::function<void(float)> onSlide;
  std::function<void(const std::string&)> onInput;
};

// A page of the debug sheet: a title and rows added by its owner. Adding a
// row returns its id, unique on the page. The sheet calls Initialize when
// the page opens.
class DebugPageBase {
 public:
  using PageFactory = std::function<std::unique_ptr<DebugPageBase>()>;

  DebugPageBase() = default;
  virtual ~DebugPageBase() = default;
  DebugPageBase(const DebugPageBase&) = delete;
  DebugPageBase& operator=(const DebugPageBase&) = delete;

  [[nodiscard]] virtual std::string Title() const = 0;
  virtual engine::Task<> Initialize() { return engine::Task<>::CompletedTask(); }

  int AddLabel(std::string text, std::string subText = {});
  int AddButton(std::string text, std::function<void()> onClick, std::string subText = {}, bool destructive = false);
  int AddSwitch(std::string text, bool isOn, std::function<void(bool)> onSwitch);
  int AddSlider(std::string text, float value, float min, float max, std::function<void(float)> onSlide);
  // An integer field; its callback gets the text as typed.
  int AddIntInput(std::string text, std::string input, std::function<void(const std::string&)> onInput);
  // Opens the page `make` builds on top of this one; `onLoad` sees it
  // before it initialises.
  int AddPageLink(std::string text, PageFactory make, std::function<void(DebugPageBase&)> onLoad = {});

  void RemoveItem(int id);
  void RemoveAllItems();
  [[nodiscard]] DebugItem* Item(int id);
  [[nodiscard]] const std::vector<DebugItem>& Items() const { return items_; }
  // The first row with this text, or null.
  [[nodiscard]] DebugItem* Find(std::string_view text);
  // Redraws one row, or every row.
  void RefreshItem(int id);
  void Reload();

  // The tester's actions on a row (as the sheet's drawing delivers them).
  void Click(int id);
  void Switch(int id, bool isOn);
  void Slide(int id, float value);
  void Type(int id, std::string input);

  // The sheet the page is open in, while it is.
  [[nodiscard]] DebugSheet* Sheet() const { return sheet_; }

  // Rows added, removed or to be redrawn.
  engine::Event<> Changed;

 private:
  friend class DebugSheet;
  int Append(DebugItem item);

  std::vector<DebugItem> items_;
  int nextId_ = 1;
  DebugSheet* sheet_ = nullptr;
};

// The sheet's first page: rows added by others under a settable title.
class DefaultDebugPage final : public DebugPageBase {
 public:
  [[nodiscard]] std::string Title() const override { return title_; }
  void SetTitle(std::string title) {
    title_ = std::move(title);
    Changed.Raise();
  }

 private:
  std::string title_;
};

}  // namespace platform::debugsheet
