#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/runtime/random.h"

namespace foundation {

class CollectionsUtils {
 public:
  // In place: for n from the count down to 2, swap the item at a uniform k
  // in [0, n) with the one at n - 1.
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::RandomSource& random) {
    for (std::size_t n = list.size(); n > 1; --n) {
      const auto k = static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
      std::swap(list[k], list[n - 1]);
    }
  }
};

class ListExtensions {
 public:
  // A random source from `seed`, or from the clock when it is negative.
  static engine::RandomSource MakeRandom(std::int64_t seed) {
    if (seed >= 0) return engine::RandomSource(static_cast<std::uint32_t>(seed));
    return engine::RandomSource(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }

  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list, std::int64_t seed = -1) {
    engine::RandomSource random = MakeRandom(seed);
    CollectionsUtils::Shuffle(list, random);
    return list;
  }

  // Up to `count` items drawn without replacement, in draw order.
  template <class T>
  static std::vector<T> GetRandomElements(const std::vector<T>& items, engine::RandomSource& random, int count) {
    std::vector<T> work = items;
    std::vector<T> result;
    for (int i = 0; i < count && !work.empty(); ++i) {
      const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(work.size())));
      result.push_back(std::move(work[index]));
      work.erase(work.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
  }
  template <class T>
  static std::vector<T> GetRandomElements(const std::vector<T>& items, int count, std::int64_t seed = -1) {
    engine::RandomSource random = MakeRandom(seed);
    return GetRandomElements(items, random, count);
  }
};

class EnumerableExtensions {
 public:
  // Every choice of k items in index order: k = 0 gives one empty
  // combination; k beyond the count (or negative) gives none.
  template <class T>
  static std::vector<std::vector<T>> Combinations(const std::vector<T>& items, int k) {
    std::vector<std::vector<T>> out;
    if (k < 0 || static_cast<std::size_t>(k) > items.size()) return out;
    std::vector<T> current;
    Collect(items, 0, static_cast<std::size_t>(k), current, out);
    return out;
  }

 private:
  template <class T>
  static void Collect(const std::vector<T>& items, std::size_t from, std::size_t k, std::vector<T>& current,
                      std::vector<std::vector<T>>& out) {
    if (k == 0) {
      out.push_back(current);
      return;
    }
    for (std::size_t i = from; i + k <= items.size(); ++i) {
      current.push_back(items[i]);
      Collect(items, i + 1, k - 1, current, out);
      current.pop_back();
    }
  }
};

}  // namespace foundation
