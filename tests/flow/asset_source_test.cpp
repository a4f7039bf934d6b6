/*
 * Checks how an asset source finds, shares, copies and destroys instances for a prefab key, a
 * project object, a scene object and a plain data object. The fixture registers a prefab under a
 * key and builds a live template carrying the same component, so the parameterized tests can run
 * one set of expectations on both loading kinds. Requests return tasks that advance as the player
 * loop steps, so a test either waits through Await or steps the loop itself to act in the middle
 * of a load. Leaks are found by counting live objects by name in the world.
 */
#include "flow/asset_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "flow/asset_manager.h"

namespace flow {
namespace {

class Marker final : public engine::ComponentBase<Marker> {};
class Absent final : public engine::ComponentBase<Absent> {};

// Neither a game object nor a component, like a configuration asset.
class DataAsset final : public engine::Object {
 protected:
  // There is no world to report, because this object is built directly by a test and not placed in
  // a scene.
  [[nodiscard]] engine::World* world() const override { return nullptr; }
};

constexpr const char* kKey = "Tests/MarkedScreen";

class AssetSourceTest : public ::testing::Test {
 protected:
  // The world service is requested before the first object is created. The registered prefab and
  // the template both carry a Marker, so a Marker source can be satisfied by key or by reference.
  AssetSourceTest() {
    loop_.Service<engine::World>();
    engine::PrefabRegistry::Register(kKey, [](engine::Transform* parent) {
      engine::GameObject* object = engine::GameObject::Create("Marked", parent);
      object->AddComponent<Marker>();
      return object;
    });
    template_ = engine::GameObject::Create("Template");
    template_->AddComponent<Marker>();
  }
  // The registry is reached through static calls and outlives the fixture, so the key is removed
  // here for the next test to register it afresh.
  ~AssetSourceTest() override { engine::PrefabRegistry::Unregister(kKey); }

  // Runs frames until the task is done (at most ten).
  template <class T>
  T Await(const engine::Task<T>& task) {
    // Stepping stops after ten frames even if the task is still pending, and Result() is read
    // either way. It also rethrows the failure of a faulted task, so tests that expect an error
    // step the loop themselves.
    loop_.StepUntil([&] { return task.IsCompleted(); }, 10);
    return task.Result();
  }
  // Objects that the world still lists but that are no longer alive are left out, so a destroyed
  // instance does not count as a leak.
  static std::size_t Count(const std::string& name) {
    std::size_t n = 0;
    for (const engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (object->name() == name && object->IsAlive()) ++n;
    return n;
  }

  engine::PlayerLoop loop_;
  engine::GameObject* template_ = nullptr;
};

struct KindCase {
  const char* name;
  // Receives the fixture's template, which exists only once the test is running. The key case
  // ignores it and the asset case wraps it.
  std::function<AssetSource<Marker>(engine::GameObject* templateObject)> make;
  AssetType type;
};

class AssetKinds : public AssetSourceTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AssetKinds, SingletonSharesOneInstanceTransientMakesNewOnes) {
  AssetSource<Marker> source = GetParam().make(template_);
  EXPECT_EQ(source.Type(), GetParam().type);
  Marker* first = Await(source.GetInstanceAsync(AssetScope::Singleton));
  Marker* again = Await(source.GetInstanceAsync(AssetScope::Singleton));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(source.Instance(), first);
  Marker* fresh = Await(source.GetInstanceAsync(AssetScope::Transient));
  Marker* fresh2 = Await(source.GetInstanceAsync(AssetScope::Transient));
  // A transient request must neither return the kept singleton nor replace it, which is why
  // Instance() is compared with the first marker again at the end.
  EXPECT_NE(fresh, first);
  EXPECT_NE(fresh, fresh2);
  EXPECT_EQ(source.Instance(), first);
}

TEST_P(AssetKinds, ADestroyedKeptInstanceIsMadeAgainAndDestroyInstanceClearsIt) {
  AssetSource<Marker> source = GetParam().make(template_);
  Marker* first = Await(source.GetInstanceAsync(AssetScope::Singleton));
  // The game object is destroyed directly, not through the source, so the source has to notice by
  // itself that its kept instance is dead.
  engine::Object::Destroy(&first->gameObject());
  loop_.StepFrame(0.016);
  Marker* second = Await(source.GetInstanceAsync(AssetScope::Singleton));
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsAlive());
  source.DestroyInstance();
  EXPECT_EQ(source.Instance(), nullptr);
  EXPECT_FALSE(second->gameObject().IsAlive());
  source.DestroyInstance();  // nothing kept: nothing happens
}

TEST_P(AssetKinds, RequestsWhileLoadingShareTheLoad) {
  AssetSource<Marker> source = GetParam().make(template_);
  // The template itself is part of this count, so the test compares against a starting value and
  // not against zero. Both names are added up because the new instance may come from the prefab or
  // from the template.
  const std::size_t before = Count("Marked") + Count("Template");
  auto a = source.GetInstanceAsync(AssetScope::Singleton);
  auto b = source.GetInstanceAsync(AssetScope::Singleton);
  EXPECT_EQ(Await(a), Await(b));
  EXPECT_EQ(Count("Marked") + Count("Template"), before + 1);
}

TEST_P(AssetKinds, DestroyingWhileLoadingDestroysTheInstanceWhenItArrives) {
  AssetSource<Marker> source = GetParam().make(template_);
  const std::size_t before = Count("Marked") + Count("Template");
  auto pending = source.GetInstanceAsync(AssetScope::Singleton);
  // The load has to be unfinished here, otherwise the destroy below would hit an instance that is
  // already kept and the test would prove nothing about loading.
  ASSERT_FALSE(pending.IsCompleted());
  source.DestroyInstance();
  loop_.StepUntil([&] { return pending.IsCompleted(); }, 10);
  EXPECT_TRUE(pending.IsCanceled());
  // One further frame gives a destruction requested on arrival time to take effect before the
  // objects are counted.
  loop_.StepFrame(0.016);
  EXPECT_EQ(Count("Marked") + Count("Template"), before);
  EXPECT_EQ(source.Instance(), nullptr);
}

TEST_P(AssetKinds, AskingAgainAfterADestroyWhileLoadingKeepsTheInstance) {
  AssetSource<Marker> source = GetParam().make(template_);
  auto first = source.GetInstanceAsync(AssetScope::Singleton);
  source.DestroyInstance();
  auto again = source.GetInstanceAsync(AssetScope::Singleton);
  Marker* marker = Await(again);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(source.Instance(), marker);
  // The later request overrides the destroy for the earlier caller too: its task ends with the
  // same marker and is not canceled.
  EXPECT_EQ(first.Result(), marker);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AssetKinds,
    ::testing::Values(
        KindCase{"Addressable", [](auto*) { return AssetSource<Marker>::FromKey(kKey); }, AssetType::Addressable},
        KindCase{"ProjectAsset", [](engine::GameObject* t) { return AssetSource<Marker>::FromAsset(t, "guid-1"); },
                 AssetType::Asset}),
    [](const auto& info) { return std::string(info.param.name); });

// The first usable argument decides: with key, id and reference all set the key wins, without a
// key the id wins, and a bare reference counts as a scene object.
TEST_F(AssetSourceTest, KindsAreDecidedKeyFirstThenAssetIdThenReference) {
  EXPECT_EQ(AssetSource<Marker>(template_, kKey, "guid").Type(), AssetType::Addressable);
  EXPECT_EQ(AssetSource<Marker>(template_, "", "guid").Type(), AssetType::Asset);
  EXPECT_EQ(AssetSource<Marker>(template_, "", "").Type(), AssetType::SceneObject);
  EXPECT_EQ(AssetSource<Marker>(nullptr, "", "").Type(), AssetType::None);
}

TEST_F(AssetSourceTest, AHandleOfNoKindFails) {
  AssetSource<Marker> none;
  auto task = none.GetInstanceAsync(AssetScope::Singleton);
  // No frame has run yet, so the request has to fail immediately. The error is carried by the
  // task, whereas DestroyInstance below throws straight at the caller.
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.Result();
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "GetAssetProvider failed; asset is null or invalid. Check the asset handle.");
  }
  EXPECT_THROW(none.DestroyInstance(), std::invalid_argument);
}

TEST_F(AssetSourceTest, ASceneObjectIsHandedOutAndDestroyedItself) {
  auto source = AssetSource<Marker>::FromSceneObject(template_->GetComponent<Marker>());
  // Result() is read without stepping the loop, so a scene object must be available at once. Even
  // a transient request returns the original and makes no copy.
  Marker* marker = source.GetInstanceAsync(AssetScope::Transient).Result();
  EXPECT_EQ(marker, template_->GetComponent<Marker>());
  engine::Object* object = source.GetInstanceAsync().Result();
  EXPECT_EQ(object, template_);
  source.DestroyInstance();
  EXPECT_FALSE(template_->IsAlive());
}

TEST_F(AssetSourceTest, ADataAssetIsReturnedNotCopied) {
  // The object lives on the stack, so its address shows whether the source returned it or a copy,
  // although a transient instance was requested.
  DataAsset data;
  AssetSource<DataAsset> source(&data, "", "guid-data");
  EXPECT_EQ(Await(source.GetInstanceAsync(AssetScope::Transient)), &data);
}

TEST_F(AssetSourceTest, AMissingComponentFailsAndLeavesNoInstanceBehind) {
  const std::size_t before = Count("Marked");
  auto addressable = AssetSource<Absent>::FromKey(kKey);
  auto task = addressable.GetInstanceAsync(AssetScope::Transient);
  // Await would read Result() and throw outside the try block below, so the loop is stepped by
  // hand.
  loop_.StepUntil([&] { return task.IsCompleted(); }, 10);
  try {
    task.Result();
    FAIL();
  } catch (const MissingReferenceException& e) {
    EXPECT_STREQ(e.what(), "Missing Component of type Absent on object Marked.");
  }
  loop_.StepFrame(0.016);
  // The prefab had to be instantiated to discover that the component is missing, so the failed
  // request must also remove that instance.
  EXPECT_EQ(Count("Marked"), before);

  auto project = AssetSource<Absent>::FromAsset(template_, "guid-1");
  auto copy = project.GetInstanceAsync(AssetScope::Transient);
  loop_.StepUntil([&] { return copy.IsCompleted(); }, 10);
  EXPECT_THROW(copy.Result(), MissingReferenceException);
}

TEST_F(AssetSourceTest, OnlyComponentTypedAddressableInstancesAreTracked) {
  auto asObject = AssetSource<engine::GameObject>::FromKey(kKey);
  engine::GameObject* plain = Await(asObject.GetInstanceAsync(AssetScope::Transient));
  EXPECT_EQ(plain->GetComponent<AddressableAssetProvider::TrackedInstance>(), nullptr);
  auto asMarker = AssetSource<Marker>::FromKey(kKey);
  Marker* marker = Await(asMarker.GetInstanceAsync(AssetScope::Transient));
  EXPECT_NE(marker->GetComponent<AddressableAssetProvider::TrackedInstance>(), nullptr);
  // The untyped form, used by app states, hands out the game object.
  engine::Object* object = Await(asMarker.GetInstanceAsync());
  // The source keeps the component even when the untyped call returned its game object, so the two
  // are compared by way of gameObject().
  auto* kept = dynamic_cast<Marker*>(asMarker.Instance());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(object, &kept->gameObject());
}

}  // namespace
}  // namespace flow
