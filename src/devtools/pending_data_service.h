#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Game::Editor::Levels {

// Values one part of the editor hands to another later, kept by owner,
// group type and name. Emptied groups stay in place.
class PendingDataService {
 public:
  // Values by name; a second push under a name replaces the first.
  class PendingDataContainer {
   public:
    template <class T>
    void Push(const std::string& name, T value) {
      data_[name] = std::move(value);
    }
    // Removes and gives the value under `name`; false and the default when
    // there is none. Throws std::bad_any_cast (the value already removed)
    // when it is not a T.
    template <class T>
    bool TryPop(const std::string& name, T& value) {
      const auto it = data_.find(name);
      if (it == data_.end()) {
        value = T{};
        return false;
      }
      std::any stored = std::move(it->second);
      data_.erase(it);
      value = std::any_cast<T>(std::move(stored));
      return true;
    }

   private:
    std::map<std::string, std::any> data_;
  };

  template <class TGroup, class TValue>
  void Push(const void* holder, const std::string& name, TValue value) {
    pendingData_[holder][std::type_index(typeid(TGroup))].Push(name, std::move(value));
  }
  template <class TGroup, class TValue>
  bool TryPop(const void* holder, const std::string& name, TValue& value) {
    const auto owner = pendingData_.find(holder);
    if (owner != pendingData_.end()) {
      const auto group = owner->second.find(std::type_index(typeid(TGroup)));
      if (group != owner->second.end()) return group->second.TryPop(name, value);
    }
    value = TValue{};
    return false;
  }

 private:
  std::unordered_map<const void*, std::unordered_map<std::type_index, PendingDataContainer>> pendingData_;
};

}  // namespace Game::Editor::Levels
