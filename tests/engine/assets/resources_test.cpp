/*
 * Checks how named assets are found, cached and released. Each test writes files under a temporary
 * Resources folder and loads them by path without extension, as text, JSON or prefab. Loaded
 * assets are shared pointers that the cache also holds, so the tests compare pointers to see
 * whether a file was read again. Prefabs come from a registry instead of files.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include "assets_test_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // The cache outlives a single test. This runs before the folder member is destroyed and drops
  // assets no one holds, so the next test does not get them under the same name.
  ~ResourcesTest() override { Resources::UnloadUnusedAssets(); }
  LogCapture log;
  AssetsTestFolder folder;
};

TEST_F(ResourcesTest, LoadsTextAndBytesByNameWithoutExtension) {
  folder.Write("Resources/BuiltInLevels/config.json", "{\"count\": 3}");
  const auto text = Resources::Load<TextAsset>("BuiltInLevels/config");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "{\"count\": 3}");
  EXPECT_EQ(text->bytes().size(), 12u);
  EXPECT_EQ(text->name(), "BuiltInLevels/config");
}

TEST_F(ResourcesTest, LoadsJsonRecordsKeepingOrder) {
  folder.Write("Resources/RemoteConfig.json", R"({"zeta": 1, "alpha": {"x": [1, 2]}})");
  const auto json = Resources::Load<JsonAsset>("RemoteConfig");
  ASSERT_NE(json, nullptr);
  // Alphabetical order would put "alpha" first.
  EXPECT_EQ(json->value().begin().key(), "zeta");
  EXPECT_EQ(json->value()["alpha"]["x"][1], 2);
}

TEST_F(ResourcesTest, CachesUntilUnloaded) {
  folder.Write("Resources/Note.txt", "one");
  const auto first = Resources::Load<TextAsset>("Note");
  folder.Write("Resources/Note.txt", "two");
  // The file already says "two", yet the same object comes back: a cached asset is not compared
  // with its file.
  EXPECT_EQ(Resources::Load<TextAsset>("Note"), first);
  Resources::UnloadAsset("Note");
  const auto second = Resources::Load<TextAsset>("Note");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text(), "two");
  EXPECT_EQ(first->text(), "one");  // holders keep what they had
}

TEST_F(ResourcesTest, UnloadUnusedKeepsHeldAssets) {
  folder.Write("Resources/A.txt", "a");
  folder.Write("Resources/B.txt", "b");
  const auto held = Resources::Load<TextAsset>("A");
  // A weak pointer does not keep the asset alive, so the cache is its last owner and unloading
  // frees it.
  std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("B");
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::Load<TextAsset>("A"), held);
}

struct BadName {
  const char* name;
  const char* why;
};
class ResourcesRefusesTest : public ResourcesTest, public ::testing::WithParamInterface<BadName> {};

TEST_P(ResourcesRefusesTest, GivesNullAndWarns) {
  // The file really exists outside Resources, so a null result for "../secret" cannot be put down
  // to a missing file.
  folder.Write("secret.txt", "outside");
  folder.Write("Resources/Broken.json", "{not json");
  EXPECT_EQ(Resources::Load<TextAsset>(GetParam().name), nullptr) << GetParam().why;
  EXPECT_EQ(Resources::Load<JsonAsset>(GetParam().name), nullptr) << GetParam().why;
  // Either level counts, since the reason for the refusal differs by name.
  EXPECT_GT(log.Count(LogType::Warning) + log.Count(LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, ResourcesRefusesTest,
                         ::testing::Values(BadName{"Missing", "no such file"},
                                           BadName{"../secret", "leaves the Resources folder"},
                                           BadName{"/etc/hostname", "absolute path"}, BadName{"", "empty name"}));

TEST_F(ResourcesTest, BrokenJsonIsAnErrorButStillReadsAsText) {
  folder.Write("Resources/Broken.json", "{not json");
  EXPECT_EQ(Resources::Load<JsonAsset>("Broken"), nullptr);
  EXPECT_TRUE(log.Contains("not valid JSON"));
  // Text needs no parsing, and the failed JSON load does not block the same name for another type.
  EXPECT_NE(Resources::Load<TextAsset>("Broken"), nullptr);
}

TEST_F(ResourcesTest, PrefabsLoadFromTheRegistryByResourceName) {
  PlayerLoop loop;
  PrefabRegistry::Register("UI/Blocker", [](Transform* parent) { return GameObject::Create("Blocker", parent); });
  const auto prefab = Resources::Load<Prefab>("UI/Blocker");
  ASSERT_NE(prefab, nullptr);
  GameObject* made = prefab->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Blocker");
  EXPECT_TRUE(PrefabRegistry::Unregister("UI/Blocker"));
  // Unregistering wins even though the prefab loaded above is still held.
  EXPECT_EQ(Resources::Load<Prefab>("UI/Blocker"), nullptr);
}

}  // namespace
}  // namespace engine
