#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Calmorren::Analytics {

// Plug-ins of one kind by event category. Categories keep the order in
// which they were first added; each list keeps its plug-ins' order.
//
// Copies share one registry until one of them is changed (through GetOrAdd
// or the editable Find), which then takes its own: every event carries a copy
// of the hub's sinks that few plug-ins edit. A change never touches the
// other copies, so entries() of a shared registry stays valid through it. A
// list from the editable Find is for editing at once: a copy made after it
// shares what it points to.
template <class Plugin>
class CategoryMap {
 public:
  using List = std::vector<std::shared_ptr<Plugin>>;
  using Entry = std::pair<std::string, List>;

  [[nodiscard]] const List* Find(const std::string& category) const { return FindIn(entries(), category); }
  // Null, and nothing copied, when the category is missing.
  [[nodiscard]] List* Find(const std::string& category) {
    if (FindIn(entries(), category) == nullptr) return nullptr;
    return FindIn(Own(), category);
  }
  // The category's list, created empty when missing.
  List& GetOrAdd(const std::string& category) {
    std::vector<Entry>& own = Own();
    if (List* list = FindIn(own, category)) return *list;
    return own.emplace_back(category, List{}).second;
  }
  [[nodiscard]] bool empty() const { return entries().empty(); }
  // True while both are copies of one registry, neither changed since:
  // then they hold the same plug-ins.
  [[nodiscard]] bool SharesWith(const CategoryMap& other) const { return entries_ == other.entries_; }
  [[nodiscard]] const std::vector<Entry>& entries() const {
    static const std::vector<Entry> kNone;
    return entries_ ? *entries_ : kNone;
  }

 private:
  template <class Entries>
  static auto FindIn(Entries& entries, const std::string& category) -> decltype(&entries.front().second) {
    for (auto& [name, list] : entries)
      if (name == category) return &list;
    return nullptr;
  }

  std::vector<Entry>& Own() {
    if (!entries_)
      entries_ = std::make_shared<std::vector<Entry>>();
    else if (entries_.use_count() > 1)
      entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    return *entries_;
  }

  std::shared_ptr<std::vector<Entry>> entries_;
};

// Registers `items` under every category of `categories`: a missing
// category gets an empty list even when `items` is empty, and an item is
// skipped when its list already holds a plug-in of the same concrete type.
template <class Plugin>
void AddUniqueItems(CategoryMap<Plugin>& map, const std::vector<std::shared_ptr<Plugin>>& items,
                    const std::vector<std::string>& categories) {
  for (const std::string& category : categories) {
    auto& list = map.GetOrAdd(category);
    for (const auto& item : items) {
      bool present = false;
      for (const auto& existing : list) present = present || typeid(*existing) == typeid(*item);
      if (!present) list.push_back(item);
    }
  }
}

}  // namespace Calmorren::Analytics
