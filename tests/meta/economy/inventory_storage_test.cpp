/*
 * Checks that inventory counts survive in a real JSON file and that damaged files neither crash
 * loading nor get lost. Tests change items through an inventory, then look at the file itself or
 * open a second inventory on the same folder, which stands for a restart. The parameterized part
 * covers setting a count to a target through separate remove and add steps, with the notifications
 * this causes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "foundation/inventory/inventory_builder.h"
#include "meta/api/user_constants.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/inventory_extensions.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"

namespace meta {
namespace {

namespace fs = std::filesystem;
using Calmorren::Inventory::Builder;
using Calmorren::Inventory::IInventory;

class InventoryStorageTest : public testing::PersistentFolderTest {
 protected:
  // Builds a new storage and a new inventory on each call, so a count read through a second Open()
  // has to come from the file and not from memory.
  std::shared_ptr<IInventory> Open() {
    return Builder::Default().WithStorage(std::make_shared<PersistentDataSourceInventoryStorage>()).Build();
  }
  fs::path File() const { return root_ / "App" / "Inventory_main_inventory.json"; }
  void Write(const std::string& text) const {
    // The fixture's folder starts out missing, and an ofstream does not create parent folders.
    fs::create_directories(File().parent_path());
    std::ofstream(File()) << text;
  }
  std::string Read() const {
    std::ifstream in(File());
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(InventoryStorageTest, FreshInstallReadsZeroAndTheFirstChangeWritesTheFile) {
  auto inventory = Open();
  EXPECT_EQ(inventory->GetItemCount(UserConstants::PlayerCoins), 0);
  // Reading a count must not create the file; the Add below writes it at once, with no separate
  // save call.
  EXPECT_FALSE(fs::exists(File()));
  inventory->Add(UserConstants::PlayerCoins, 250);
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_NE(Read().find(R"("PlayerCoins":{"itemId":"PlayerCoins","count":250})"), std::string::npos) << Read();
  EXPECT_EQ(Open()->GetItemCount(UserConstants::PlayerCoins), 250);
}

TEST_F(InventoryStorageTest, BadFilesLoadAsNothing) {
  // The last text is valid JSON, but its items are an array where an object keyed by item id is
  // expected, so a successful parse is not enough to accept a file.
  for (const std::string text : {"", "  \n\t", "{not json", R"({"items":[1,2]})"}) {
    SCOPED_TRACE(text);
    Write(text);
    PersistentDataSourceInventoryStorage storage;
    // The storage answers null for such a file, and an inventory built on that answer must start
    // from zero.
    EXPECT_EQ(storage.Load(Builder::MainInventoryId), nullptr);
    EXPECT_EQ(Open()->GetItemCount(UserConstants::PlayerCoins), 0);
  }
}

TEST_F(InventoryStorageTest, AFileThatDoesNotParseIsKeptAsideNotWrittenOver) {
  const std::string broken = R"({"items":{"PlayerCoins":{"count":900)";
  Write(broken);
  auto inventory = Open();
  inventory->Add(UserConstants::PlayerCoins, 5);
  // `+=` on a path appends without a separator, so this names
  // Inventory_main_inventory.json.unreadable, next to the original.
  std::ifstream aside(fs::path(File()) += ".unreadable");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), broken);
  EXPECT_NE(Read().find(R"("count":5)"), std::string::npos) << Read();
}

TEST_F(InventoryStorageTest, ACorruptFileGivesBackTheCoinsOfThePreviousSave) {
  {
    // Two saves are needed: the first holds 250 and the second 300. Once the current file is
    // broken, the expected 250 is the earlier save, neither the lost 300 nor the 3 in the broken
    // text.
    auto inventory = Open();
    inventory->Add(UserConstants::PlayerCoins, 250);
    inventory->Add(UserConstants::PlayerCoins, 50);
  }
  const std::string broken = R"({"items":{"PlayerCoins":{"count":3)";
  Write(broken);
  EXPECT_EQ(Open()->GetItemCount(UserConstants::PlayerCoins), 250);
  EXPECT_EQ(log_.Count(engine::LogType::Error), 1u);
  std::ifstream aside(fs::path(File()) += ".unreadable");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), broken);
}

TEST_F(InventoryStorageTest, DestroyInventoryRemovesTheFile) {
  auto storage = std::make_shared<PersistentDataSourceInventoryStorage>();
  Builder::Default().WithStorage(storage).Build()->Add(UserConstants::PlayerCoins, 3);
  ASSERT_TRUE(fs::exists(File()));
  storage->DestroyInventory(Builder::MainInventoryId);
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(storage->Load(Builder::MainInventoryId), nullptr);
}

// `after` differs from `target` for negative targets, where the count ends at zero.
struct SetCase {
  const char* name;
  int before;
  int target;
  int after;
  std::vector<std::pair<int, int>> notified;  // (new, previous)
};

class InventorySetTest : public InventoryStorageTest, public ::testing::WithParamInterface<SetCase> {};

// Set first removes the whole count, then adds the target. Going from 4 to 4 therefore notifies
// twice, (0, 4) and then (4, 0), while going from 0 to 5 has nothing to remove and notifies once.
TEST_P(InventorySetTest, PassesThroughZero) {
  const SetCase& c = GetParam();
  auto inventory = Open();
  if (c.before != 0) inventory->Add("item", c.before);
  std::vector<std::pair<int, int>> seen;
  // Subscribed after the starting count is added, so `seen` holds just what Set causes.
  auto subscription = inventory->SubscribeItemObserver("item", [&](int now, int was) { seen.emplace_back(now, was); });
  InventoryExtensions::Set(*inventory, "item", c.target);
  EXPECT_EQ(inventory->GetItemCount("item"), c.after);
  EXPECT_EQ(seen, c.notified);
  EXPECT_EQ(Open()->GetItemCount("item"), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, InventorySetTest,
                         ::testing::Values(SetCase{"SevenToZero", 7, 0, 0, {{0, 7}}},
                                           SetCase{"SameValue", 4, 4, 4, {{0, 4}, {4, 0}}},
                                           SetCase{"ZeroToFive", 0, 5, 5, {{5, 0}}},
                                           SetCase{"NegativeEndsAtZero", 2, -3, 0, {{0, 2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryStorageTest, SetToNegativeLogsTheRefusedAdd) {
  auto inventory = Open();
  // The item is at zero, so there is nothing to remove and the refused add of -3 is what reaches
  // the log.
  InventoryExtensions::Set(*inventory, "item", -3);
  EXPECT_TRUE(log_.Contains("It's not possible to add -3"));
}

// The enum's name is lowered as a whole after the prefix: ExtraFlasks gives "extraflasks", with no
// underscore between its words.
TEST(UserConstantsTest, PowerUpItemIdsAreLowerCaseWithoutSeparators) {
  EXPECT_EQ(UserConstants::PowerUps::ItemId(PowerUpType::Undo), "power_up_undo");
  EXPECT_EQ(UserConstants::PowerUps::ItemId(PowerUpType::Shuffle), "power_up_shuffle");
  EXPECT_EQ(UserConstants::PowerUps::ItemId(PowerUpType::ExtraFlasks), "power_up_extraflasks");
}

}  // namespace
}  // namespace meta
