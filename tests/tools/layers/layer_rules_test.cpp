/*
 * Tests the include rules between source layers by running the checker on small trees of files.
 * Most tests describe a tree as a map, which the fixture writes to a temporary folder, reads back
 * as an include graph and judges; the last test uses a tree kept in the repository. The report
 * separates breaches, which are single forbidden includes, from cycles between modules, and the
 * tests check both lists.
 */
#include "layer_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "include_graph.h"

namespace layers {
namespace {

// A source tree in a temporary folder: path -> the files it includes.
class FixtureTree {
 public:
  // Must be built inside a running test, because the folder takes the test's name; the process id
  // keeps parallel runs apart. A parameterised name such as JudgesOneInclude/EngineDown contains a
  // slash, so the root is then a nested folder.
  explicit FixtureTree(const std::map<std::string, std::vector<std::string>>& files)
      : root_(std::filesystem::temp_directory_path() /
              ("glimo_layers_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Process ids are reused, so files left by an earlier run could otherwise join the graph.
    std::filesystem::remove_all(root_);
    for (const auto& [path, includes] : files) {
      std::filesystem::create_directories((root_ / path).parent_path());
      std::ofstream out(root_ / path);
      out << "#pragma once\n";
      for (const std::string& include : includes) out << "#include \"" << include << "\"\n";
    }
  }
  ~FixtureTree() { std::filesystem::remove_all(root_); }
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  // The qualifier is needed because this member hides the namespace's function of the same name.
  [[nodiscard]] Report Check() const { return layers::Check(ReadIncludes(root_)); }

 private:
  std::filesystem::path root_;
};

struct Case {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  const char* from;
  const char* target;
  const char* breach;  // a part of the message, or null when allowed
};

class LayerRules : public ::testing::TestWithParam<Case> {};

TEST_P(LayerRules, JudgesOneInclude) {
  const Case& c = GetParam();
  // The target is written too, with no includes of its own, so the include leads to a file of the
  // tree and the graph cannot have a cycle.
  const FixtureTree tree({{c.from, {c.target}}, {c.target, {}}});
  const Report report = tree.Check();
  EXPECT_TRUE(report.cycles.empty());
  if (c.breach == nullptr) {
    // The message after the check is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(report.breaches.empty()) << report.breaches.front();
  } else {
    ASSERT_EQ(report.breaches.size(), 1u);
    // The message must give file, line and include: for EngineOnPlatform,
    // engine/runtime/clock.h:2: "platform/store/store.h".
    EXPECT_NE(report.breaches[0].find(std::string(c.from) + ":2: \"" + c.target + "\""), std::string::npos)
        << report.breaches[0];
    // Checking the reason as well tells apart the kinds of breach, for example an upward include
    // from one into another subsystem's implementation.
    EXPECT_NE(report.breaches[0].find(c.breach), std::string::npos) << report.breaches[0];
  }
}

// Each row is one include, from the first path to the second. Rows come in contrasting pairs:
// shop/shop.cpp may include backend/api/i_client.h but not backend/remoteconfig/fetcher.h, and app
// may include shop/shop.h while shop may not include app/composition.h. A new rule needs a row for
// what it allows and one for what it forbids.
INSTANTIATE_TEST_SUITE_P(
    Includes, LayerRules,
    ::testing::Values(
        Case{"EngineDown", "engine/ui/canvas.h", "engine/runtime/object.h", nullptr},
        Case{"PlatformOnEngine", "platform/store/store.h", "engine/runtime/object.h", nullptr},
        Case{"FoundationOnPlatform", "foundation/json.h", "platform/store/store.h", nullptr},
        Case{"SubsystemOnFoundation", "shop/shop.cpp", "foundation/json.h", nullptr},
        Case{"SubsystemOnOwnInsides", "shop/view/shelf.cpp", "shop/model/offer.h", nullptr},
        Case{"SubsystemOnOthersApi", "shop/shop.cpp", "backend/api/i_client.h", nullptr},
        Case{"NestedApi", "shop/shop.cpp", "device/api/haptics/i_haptics.h", nullptr},
        Case{"ApiOnOtherApi", "shop/api/i_shop.h", "meta/api/i_coins.h", nullptr},
        Case{"AppFlowOnItsUiKit", "flow/view.h", "ui/sembrolith/screen.h", nullptr},
        Case{"SubsystemOnToolkit", "shop/shop_screen.h", "ui/sembrolith/screen.h", nullptr},
        Case{"ToolkitOnFoundation", "flow/app_state_machine.cpp", "foundation/json.h", nullptr},
        Case{"ToolkitOnSubsystemApi", "ui/techart/proxy.h", "ads/api/i_ad_manager.h", nullptr},
        Case{"ToolkitOnSubsystemInsides", "ui/helpers/x.cpp", "meta/coins.h", "runs up the layers"},
        Case{"FoundationOnToolkit", "foundation/json.h", "flow/asset_handle.h", "runs up the layers"},
        Case{"SubsystemOnAppApi", "shop/shop.cpp", "app/api/win_trigger.h", nullptr},
        Case{"AppApiOnOwnInsides", "app/api/i_log.h", "app/composition.h", "runs up the layers"},
        Case{"AppOnImplementation", "app/composition.cpp", "shop/shop.h", nullptr},
        Case{"MainOnApp", "main/main.cpp", "app/composition.h", nullptr},
        Case{"EngineOnPlatform", "engine/runtime/clock.h", "platform/store/store.h", "runs up the layers"},
        Case{"PlatformOnFoundation", "platform/store/store.cpp", "foundation/json.h", "runs up the layers"},
        Case{"FoundationOnSubsystemApi", "foundation/pools/pool.h", "app/api/i_log.h", "runs up the layers"},
        Case{"SubsystemOnApp", "shop/shop.cpp", "app/composition.h", "runs up the layers"},
        Case{"AppOnMain", "app/composition.cpp", "main/sandbox.h", "runs up the layers"},
        Case{"SubsystemOnOthersInsides", "shop/shop.cpp", "backend/remoteconfig/fetcher.h",
             "implementation of backend"},
        Case{"ApiOnOwnInsides", "shop/api/i_shop.h", "shop/shop.h", "api header includes the implementation"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LayerCycles, ReportsACycleBetweenModulesOnce) {
  const FixtureTree tree({{"shop/model/offer.h", {"shop/view/shelf.h"}},
                          {"shop/view/shelf.h", {"shop/logic/price.h"}},
                          {"shop/logic/price.h", {"shop/model/offer.h"}},
                          {"shop/logic/tax.h", {"shop/view/shelf.h"}}});
  const Report report = tree.Check();
  // Every include stays inside shop, which the layer rules allow; the cycle is found independently
  // of them.
  EXPECT_TRUE(report.breaches.empty());
  ASSERT_EQ(report.cycles.size(), 1u);
  // Two loops share the component; the shortest way round is named.
  EXPECT_EQ(report.cycles[0], "shop/logic -> shop/view -> shop/logic");
  // A cycle alone is enough to fail the report.
  EXPECT_FALSE(report.ok());
}

TEST(LayerCycles, FilesIncludingEachOtherInOneFolderAreNoCycleOfModules) {
  // Both files belong to the module shop, so their mutual includes join no two different modules.
  const FixtureTree tree({{"shop/a.h", {"shop/b.h"}}, {"shop/b.h", {"shop/a.h"}}});
  EXPECT_TRUE(tree.Check().ok());
}

TEST(IncludeGraph, ResolvesFolderRelativeIncludesAndSkipsOutsideOnes) {
  // The name shelf.h is relative to the including file's folder, and the two library headers match
  // nothing in the tree, so shop.cpp adds no breach. The one expected comes from shelf.h, which
  // includes the insides of backend.
  const FixtureTree tree({{"shop/shop.cpp", {"shelf.h", "nlohmann/json.hpp", "gtest/gtest.h"}},
                          {"shop/shelf.h", {"backend/remoteconfig/fetcher.h"}},
                          {"backend/remoteconfig/fetcher.h", {}}});
  const Report report = tree.Check();
  ASSERT_EQ(report.breaches.size(), 1u);
  EXPECT_NE(report.breaches[0].find("shop/shelf.h:2:"), std::string::npos) << report.breaches[0];
}

TEST(IncludeGraph, TheCheckedInBadTreeFails) {
  const Report report = Check(ReadIncludes(std::filesystem::path(GLIMO_SOURCE_DIR) / "tests/tools/layers/bad_tree"));
  ASSERT_EQ(report.breaches.size(), 1u);
  EXPECT_NE(report.breaches[0].find("engine/runtime/clock.h:4: \"foundation/logger.h\" runs up the layers"),
            std::string::npos)
      << report.breaches[0];
}

}  // namespace
}  // namespace layers
