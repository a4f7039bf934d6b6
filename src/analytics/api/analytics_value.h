#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Calmorren::Analytics {

// An exact decimal number kept as its literal text ("4.99"), written to JSON
// as that number.
class Decimal {
 public:
  // Throws std::invalid_argument unless `text` is [-]digits[.digits].
  explicit Decimal(std::string text) : text_(std::move(text)) {
    std::size_t at = text_.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
      const std::size_t start = at;
      while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9') ++at;
      return at > start;
    };
    bool valid = digits();
    if (valid && at < text_.size() && text_[at] == '.') {
      ++at;
      valid = digits();
    }
    if (!valid || at != text_.size()) throw std::invalid_argument("not a decimal number: " + text_);
  }
  [[nodiscard]] const std::string& text() const { return text_; }
  bool operator==(const Decimal&) const = default;

 private:
  std::string text_;
};

using IntMap = std::map<std::string, std::int32_t>;
using OptionalIntMap = std::map<std::string, std::optional<std::int32_t>>;
class AnalyticsMap;
// A list of nested maps, written as a JSON array of objects.
using MapList = std::vector<AnalyticsMap>;

// One Data or Payload value, stored under its own type.
using AnalyticsValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool,
                                    Decimal, IntMap, OptionalIntMap, MapList>;

// A map of values that keeps insertion order, as the events' maps do.
class AnalyticsMap {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  // Adds a new key; a key already present throws std::invalid_argument.
  void Add(std::string key, AnalyticsValue value) {
    if (Find(key)) throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Adds or replaces.
  void Set(const std::string& key, AnalyticsValue value) {
    if (AnalyticsValue* existing = Find(key)) {
      *existing = std::move(value);
      return;
    }
    entries_.emplace_back(key, std::move(value));
  }
  [[nodiscard]] const AnalyticsValue* Find(const std::string& key) const {
    for (const auto& [name, value] : entries_)
      if (name == key) return &value;
    return nullptr;
  }
  [[nodiscard]] AnalyticsValue* Find(const std::string& key) {
    return const_cast<AnalyticsValue*>(std::as_const(*this).Find(key));
  }
  [[nodiscard]] bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const AnalyticsMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

// The text form of an optional argument: absent becomes a null value.
template <class T>
AnalyticsValue ToAnalyticsValue(const std::optional<T>& value) {
  if (!value) return std::monostate{};
  return *value;
}
template <class T>
AnalyticsValue ToAnalyticsValue(const T& value) {
  return value;
}

}  // namespace Calmorren::Analytics
