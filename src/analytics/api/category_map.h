#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Calmorren::Analytics {

// Plug-ins of one kind by event category. Categories keep the order in
// which they were first added; each list keeps its plug-ins' order.
template <class Plugin>
class CategoryMap {
 public:
  using List = std::vector<std::shared_ptr<Plugin>>;
  using Entry = std::pair<std::string, List>;

  [[nodiscard]] const List* Find(const std::string& category) const {
    for (const auto& [name, list] : entries_)
      if (name == category) return &list;
    return nullptr;
  }
  [[nodiscard]] List* Find(const std::string& category) {
    for (auto& [name, list] : entries_)
      if (name == category) return &list;
    return nullptr;
  }
  // The category's list, created empty when missing.
  List& GetOrAdd(const std::string& category) {
    if (List* list = Find(category)) return *list;
    return entries_.emplace_back(category, List{}).second;
  }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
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
