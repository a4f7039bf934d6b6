/*
 * Loads assets, lists locations and creates prefab instances by key through the Addressables
 * service, using a catalog and files written to a test folder. A load returns a handle at once;
 * the work is done on a later frame, or immediately under WaitForCompletion. Handles to the same
 * asset share it, and releasing the last one unloads it. A failure is kept in the handle until it
 * is asked for.
 */
#include "engine/assets/addressables.h"

#include <gtest/gtest.h>

#include "assets_test_folder.h"
#include "engine/assets/prefab.h"
#include "engine/async/task.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

// Levels/broken names a file that the fixture does not write, so it is found in the catalog but
// fails to load.
constexpr const char* kCatalog = R"({"locations": [
  {"key": "Levels/1", "path": "levels/1.json", "type": "JsonAsset", "labels": ["Level"]},
  {"key": "Levels/2", "path": "levels/2.json", "type": "JsonAsset", "labels": ["Level", "Hard"]},
  {"key": "Notes/readme", "path": "notes/readme.txt", "type": "TextAsset", "labels": ["Docs"]},
  {"key": "Levels/broken", "path": "levels/missing.json", "type": "JsonAsset"}
]})";

class AddressablesTest : public ::testing::Test {
 protected:
  AddressablesTest() {
    folder.Write("catalog.json", kCatalog);
    folder.Write("levels/1.json", R"({"number": 1})");
    folder.Write("levels/2.json", R"({"number": 2})");
    folder.Write("notes/readme.txt", "hello");
    EXPECT_TRUE(addressables.LoadCatalog(folder.root() / "catalog.json"));
    // Adds a prefab that is not in the catalog, with the label Views, so that lookups find it next
    // to the catalog's entries. The registry is not a member of the fixture, so the destructor has
    // to take the entry out again.
    PrefabRegistry::Register("Views/Bottle", [](Transform* parent) { return GameObject::Create("Bottle", parent); },
                             {"Views"});
  }
  ~AddressablesTest() override { PrefabRegistry::Unregister("Views/Bottle"); }

  LogCapture log;
  AssetsTestFolder folder;
  PlayerLoop loop;
  Addressables& addressables = loop.Service<Addressables>();
};

std::vector<std::string> Keys(const std::vector<ResourceLocation>& locations) {
  std::vector<std::string> keys;
  for (const auto& l : locations) keys.push_back(l.primary_key);
  return keys;
}

struct LocateCase {
  const char* key;
  const char* type;
  std::vector<std::string> expected;
};
class AddressablesLocateTest : public AddressablesTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(AddressablesLocateTest, ListsByLabelAndType) {
  auto handle = addressables.LoadResourceLocationsAsync(GetParam().key, GetParam().type);
  EXPECT_EQ(Keys(handle.WaitForCompletion()), GetParam().expected);
}

// A key may be a label or a primary key, and the type narrows the result: Level has two JsonAsset
// entries but no TextAsset. Finding nothing gives an empty list, not a failure.
INSTANTIATE_TEST_SUITE_P(
    Labels, AddressablesLocateTest,
    ::testing::Values(LocateCase{"Level", "", {"Levels/1", "Levels/2"}}, LocateCase{"Hard", "JsonAsset", {"Levels/2"}},
                      LocateCase{"Level", "TextAsset", {}}, LocateCase{"Levels/1", "", {"Levels/1"}},
                      LocateCase{"Views", "", {"Views/Bottle"}}, LocateCase{"Views", "Prefab", {"Views/Bottle"}},
                      LocateCase{"Nothing", "", {}}));

TEST_F(AddressablesTest, LoadCompletesOnTheNextFrameAndResumesAwaiters) {
  auto handle = addressables.LoadAssetAsync<JsonAsset>("Levels/2");
  EXPECT_FALSE(handle.IsDone());
  int number = 0;
  // The lambda has no captures because the closure is gone after this statement while the
  // coroutine lives on. The handle is copied into the coroutine as a parameter; number is passed
  // by reference and outlives it.
  auto waiter = [](AsyncOperationHandle<std::shared_ptr<JsonAsset>> h, int& out) -> Task<> {
    const auto asset = co_await h.AsTask();
    out = asset->value()["number"].get<int>();
  }(handle, number);
  ASSERT_TRUE(loop.StepUntil([&] { return waiter.IsCompleted(); }, 3));
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(number, 2);
}

TEST_F(AddressablesTest, BlockingWaitLoadsAtOnce) {
  auto handle = addressables.LoadAssetAsync<TextAsset>("Notes/readme");
  EXPECT_EQ(handle.WaitForCompletion()->text(), "hello");
  EXPECT_TRUE(handle.IsDone());
}

TEST_F(AddressablesTest, LoadsEveryAssetUnderALabel) {
  auto handle = addressables.LoadAssetsAsync<JsonAsset>("Level");
  const auto& assets = handle.WaitForCompletion();
  ASSERT_EQ(assets.size(), 2u);
  // The assets come in the order of the catalog.
  EXPECT_EQ(assets[0]->value()["number"], 1);
  EXPECT_EQ(assets[1]->value()["number"], 2);
}

struct FailCase {
  const char* key;
  bool invalid_key;
};
class AddressablesFailTest : public AddressablesTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(AddressablesFailTest, FailsWithTheOperationsError) {
  auto handle = addressables.LoadAssetAsync<JsonAsset>(GetParam().key);
  loop.StepFrames(2, 1.0 / 60);
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Failed);
  ASSERT_NE(handle.OperationException(), nullptr);
  // Unknown matches no entry and Notes/readme is a TextAsset asked for as a JsonAsset, so both are
  // key errors; Levels/broken is found and fails on its file.
  if (GetParam().invalid_key)
    EXPECT_THROW(std::rethrow_exception(handle.OperationException()), InvalidKeyException);
  else
    EXPECT_THROW(std::rethrow_exception(handle.OperationException()), std::runtime_error);
  EXPECT_THROW((void)handle.Result(), std::logic_error);
  EXPECT_TRUE(handle.AsTask().IsFaulted());
  // A failure nobody awaited is no unobserved fault.
  EXPECT_EQ(log.Count(LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, AddressablesFailTest,
                         ::testing::Values(FailCase{"Unknown", true}, FailCase{"Notes/readme", true},
                                           FailCase{"Levels/broken", false}));

TEST_F(AddressablesTest, SharesAnAssetUntilEveryHandleIsReleased) {
  auto a = addressables.LoadAssetAsync<JsonAsset>("Levels/1");
  auto b = addressables.LoadAssetAsync<JsonAsset>("Levels/1");
  EXPECT_EQ(a.WaitForCompletion(), b.WaitForCompletion());
  EXPECT_EQ(addressables.loaded_asset_count(), 1u);
  // Release clears the handle it is given, but the asset stays loaded as b still holds it.
  Addressables::Release(a);
  EXPECT_FALSE(a.IsValid());
  EXPECT_EQ(addressables.loaded_asset_count(), 1u);
  Addressables::Release(b);
  EXPECT_EQ(addressables.loaded_asset_count(), 0u);
}

TEST_F(AddressablesTest, ReleasedBeforeRunningNeverLoads) {
  auto handle = addressables.LoadAssetAsync<JsonAsset>("Levels/1");
  Addressables::Release(handle);
  // These frames would have run the load; the release before them drops it, so the handle does not
  // become done.
  loop.StepFrames(2, 1.0 / 60);
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(addressables.loaded_asset_count(), 0u);
}

TEST_F(AddressablesTest, InstantiatesByKeyAndReleasesOnlyTrackedInstances) {
  GameObject* parent = GameObject::Create("Root");
  auto handle = addressables.InstantiateAsync("Views/Bottle", &parent->transform());
  GameObject* bottle = handle.WaitForCompletion();
  ASSERT_NE(bottle, nullptr);
  EXPECT_EQ(bottle->transform().parent(), &parent->transform());
  ObjectRef<GameObject> ref(bottle);

  // The parent was not made by InstantiateAsync, so it is refused; the bottle is accepted once and
  // is no longer tracked the second time.
  EXPECT_FALSE(addressables.ReleaseInstance(parent));
  EXPECT_TRUE(addressables.ReleaseInstance(bottle));
  EXPECT_FALSE(addressables.ReleaseInstance(bottle));
  loop.StepFrame(1.0 / 60);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(parent->IsAlive());
}

TEST(ResourceLocatorJson, RefusesMalformedCatalogs) {
  LogCapture log;
  // In order: the root is an array, locations is an object, an entry lacks its path, and a label
  // is a number. Each logs one error.
  for (const char* text : {R"([])", R"({"locations": {}})", R"({"locations": [{"key": "a", "type": "TextAsset"}]})",
                           R"({"locations": [{"key": "a", "path": "p", "type": "T", "labels": [1]}]})"}) {
    EXPECT_EQ(ResourceLocator::FromJson("c", nlohmann::ordered_json::parse(text)), nullptr) << text;
  }
  EXPECT_EQ(log.Count(LogType::Error), 4u);
}

TEST(ResourceLocatorKeys, ListsPrimaryKeysAndLabelsOnce) {
  const auto locator = ResourceLocator::FromJson("c", nlohmann::ordered_json::parse(kCatalog));
  ASSERT_NE(locator, nullptr);
  // A key is followed by its labels, and a name already listed is left out, so Level does not come
  // again after Levels/2.
  EXPECT_EQ(locator->Keys(), (std::vector<std::string>{"Levels/1", "Level", "Levels/2", "Hard", "Notes/readme", "Docs",
                                                       "Levels/broken"}));
}

}  // namespace
}  // namespace engine
