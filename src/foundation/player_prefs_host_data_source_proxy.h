#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/persistent_data_source.h"

namespace foundation {

class IPlayerPrefsHostDataSourceProxy {
 public:
  virtual ~IPlayerPrefsHostDataSourceProxy() = default;
  [[nodiscard]] virtual bool IsDirty() const = 0;
  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
  // True (and dirty) when the key was there.
  virtual bool DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;
};

// One store of the preference host: a map of one value type kept in its
// own file, read once when made. Keys keep the order they were first set in.
template <class T>
class PlayerPrefsHostDataSourceProxy final : public IPlayerPrefsHostDataSourceProxy {
 public:
  using Map = nlohmann::ordered_map<std::string, T>;

  explicit PlayerPrefsHostDataSourceProxy(std::string path)
      : data_source_(path, std::nullopt), current_data_(data_source_.Load().Result), path_(std::move(path)) {}

  [[nodiscard]] bool IsDirty() const override { return is_dirty_; }
  void SetIsDirty(bool dirty) { is_dirty_ = dirty; }

  [[nodiscard]] T GetValue(std::string_view key, T default_value) const {
    if (!current_data_) return default_value;
    const auto it = Find(*current_data_, key);
    return it == current_data_->end() ? default_value : it->second;
  }
  void SetValue(std::string_view key, T value) {
    Data()[std::string(key)] = std::move(value);
    is_dirty_ = true;
  }

  [[nodiscard]] bool HasKey(std::string_view key) const override {
    return current_data_ && Find(*current_data_, key) != current_data_->end();
  }
  bool DeleteKey(std::string_view key) override {
    if (!current_data_) return false;
    const auto it = Find(*current_data_, key);
    if (it == current_data_->end()) return false;
    current_data_->erase(it);
    is_dirty_ = true;
    return true;
  }
  void DeleteAll() override {
    Data().clear();
    is_dirty_ = true;
  }
  // Writes the whole map; the store stays dirty when the write fails, so a
  // later save tries again. Never throws: one store's failure must not keep
  // the others from being saved.
  void Save() override {
    try {
      if (!data_source_.Save(Data()).IsError()) is_dirty_ = false;
    } catch (const std::exception&) {
      Calmorren::Data::LogCurrentFileError("Cannot save preferences", data_source_.path());
    }
  }

  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  // The map's own find takes only whole keys.
  template <class M>
  static auto Find(M& map, std::string_view key) {
    return std::ranges::find_if(map, [&](const auto& entry) { return entry.first == key; });
  }
  Map& Data() {
    if (!current_data_) current_data_.emplace();
    return *current_data_;
  }

  bool is_dirty_ = false;
  Calmorren::Data::PersistentDataSource<Map> data_source_;
  std::optional<Map> current_data_;
  std::string path_;
};

}  // namespace foundation
