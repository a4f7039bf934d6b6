#include "engine/runtime/weak_anchor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace engine {
namespace {

// An object handing out a callback that may outlive it.
struct Owner {
  int calls = 0;
  std::function<void()> Callback() {
    return [this, watch = anchor.Watch()] {
      if (watch) ++calls;
    };
  }
  WeakAnchor anchor;
};

TEST(WeakAnchorTest, ACallbackRunsWhileItsOwnerLivesAndDoesNothingAfter) {
  std::optional<Owner> owner(std::in_place);
  const auto callback = owner->Callback();
  callback();
  EXPECT_EQ(owner->calls, 1);
  const WeakAnchor::Watcher watch = owner->anchor.Watch();
  owner.reset();
  EXPECT_FALSE(watch);
  callback();  // would write into the destroyed owner without the watch
}

TEST(WeakAnchorTest, ACopyHasAnAnchorOfItsOwn) {
  std::optional<Owner> original(std::in_place);
  const Owner copy = *original;
  const auto watchesCopy = copy.anchor.Watch();
  const auto watchesOriginal = original->anchor.Watch();
  original.reset();
  EXPECT_FALSE(watchesOriginal);
  EXPECT_TRUE(watchesCopy);
}

}  // namespace
}  // namespace engine
