#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/json_codec.h"

namespace foundation {

// A dictionary that an asset can store: before the asset is written its
// entries are copied into two parallel arrays ("m_keys", "m_values"), and
// after it is read the arrays become the live dictionary again and are
// dropped. Arrays of different lengths are ignored.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase {
 public:
  using Dictionary = std::unordered_map<TKey, TValue>;

  SerializableDictionaryBase() = default;
  explicit SerializableDictionaryBase(const Dictionary& dictionary) : mDict(dictionary) {}
  virtual ~SerializableDictionaryBase() = default;

  void CopyFrom(const Dictionary& dictionary) {
    mDict.clear();
    for (const auto& [key, value] : dictionary) mDict[key] = value;
  }

  // Adds or replaces.
  TValue& operator[](const TKey& key) { return mDict[key]; }
  // Throws std::out_of_range for a missing key.
  const TValue& at(const TKey& key) const { return mDict.at(key); }
  // Throws std::invalid_argument when the key is already there.
  void Add(const TKey& key, TValue value) {
    if (!mDict.emplace(key, std::move(value)).second)
      throw std::invalid_argument("An item with the same key has already been added.");
  }
  bool Remove(const TKey& key) { return mDict.erase(key) > 0; }
  [[nodiscard]] bool ContainsKey(const TKey& key) const { return mDict.contains(key); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto it = mDict.find(key);
    if (it == mDict.end()) return false;
    value = it->second;
    return true;
  }
  void Clear() { mDict.clear(); }
  [[nodiscard]] std::size_t Count() const { return mDict.size(); }
  [[nodiscard]] auto begin() const { return mDict.begin(); }
  [[nodiscard]] auto end() const { return mDict.end(); }
  [[nodiscard]] const Dictionary& dictionary() const { return mDict; }

  void OnBeforeSerialize() {
    m_keys.emplace();
    m_values.emplace();
    m_keys->reserve(mDict.size());
    m_values->resize(mDict.size());
    std::size_t i = 0;
    for (const auto& [key, value] : mDict) {
      m_keys->push_back(key);
      SetValue(*m_values, i++, value);
    }
  }

  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    mDict.clear();
    for (std::size_t i = 0; i < m_keys->size(); ++i) mDict[(*m_keys)[i]] = GetValue(*m_values, i);
    m_keys.reset();
    m_values.reset();
  }

  // The stored arrays, absent between a read and the next write.
  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;

 protected:
  virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t index, const TValue& value) const = 0;
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t index) const = 0;

 private:
  Dictionary mDict;
};

// A wrapper for values an asset cannot store in an array directly.
template <class T>
struct SerializableDictionaryStorage {
  T Data{};
  GLIMO_JSON_RECORD(SerializableDictionaryStorage, GLIMO_JSON_VERBATIM(Data))
};

// Values stored as they are (TStorage = TValue) or wrapped in a storage
// object (TStorage = SerializableDictionaryStorage<TValue>).
template <class TKey, class TValue, class TStorage = TValue>
class SerializableDictionary final : public SerializableDictionaryBase<TKey, TValue, TStorage> {
 public:
  using SerializableDictionaryBase<TKey, TValue, TStorage>::SerializableDictionaryBase;

  GLIMO_JSON_RECORD(SerializableDictionary, GLIMO_JSON_VERBATIM(m_keys), GLIMO_JSON_VERBATIM(m_values))

 protected:
  void SetValue(std::vector<TStorage>& storage, std::size_t index, const TValue& value) const override {
    if constexpr (std::is_same_v<TStorage, TValue>)
      storage[index] = value;
    else
      storage[index] = TStorage{value};
  }
  TValue GetValue(const std::vector<TStorage>& storage, std::size_t index) const override {
    if constexpr (std::is_same_v<TStorage, TValue>)
      return storage[index];
    else
      return storage[index].Data;
  }
};

}  // namespace foundation
