#pragma once

namespace Game::Shop {

// A member a copied component starts without (its subscriptions, its own
// event): a clone is wired anew.
template <class T>
struct Fresh {
  T value{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) { return *this; }
};

}  // namespace Game::Shop
