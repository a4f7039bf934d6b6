/*
 * Checks that copies of a category registry behave as separate values although they share storage
 * until one is edited. TwoCategories builds the starting registry, one copy is changed through
 * Find or GetOrAdd, and Ids reads every side back to show which lists moved.
 */
#include "analytics/api/category_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Calmorren::Analytics {
namespace {

struct Plugin {
  int id = 0;
};

using Map = CategoryMap<Plugin>;

// Takes the map as const, so reading uses the const Find and cannot itself cause a copy. A missing
// category and an empty list both give an empty result.
std::vector<int> Ids(const Map& map, const std::string& category) {
  std::vector<int> ids;
  if (const auto* list = map.Find(category))
    for (const auto& plugin : *list) ids.push_back(plugin->id);
  return ids;
}

Map TwoCategories() {
  Map map;
  map.GetOrAdd("Global").push_back(std::make_shared<Plugin>(Plugin{1}));
  map.GetOrAdd("Ads").push_back(std::make_shared<Plugin>(Plugin{2}));
  return map;
}

// Copies share their registry until one changes; the change is its own alone,
// whichever side makes it and however.
TEST(CategoryMapTest, AChangedCopyLeavesTheOthersAsTheyWere) {
  for (const bool editCopy : {true, false}) {
    for (const bool throughFind : {true, false}) {
      Map original = TwoCategories();
      Map copy = original;
      Map& edited = editCopy ? copy : original;
      const Map& other = editCopy ? original : copy;
      if (throughFind)
        edited.Find("Global")->clear();
      else
        edited.GetOrAdd("Ads").push_back(std::make_shared<Plugin>(Plugin{3}));
      // Clearing through Find empties Global and leaves Ads at {2}; the other edit leaves Global
      // at {1} and makes Ads {2, 3}.
      const auto expected = throughFind ? std::vector<int>{} : std::vector<int>{1};
      EXPECT_EQ(Ids(edited, "Global"), expected) << editCopy << throughFind;
      EXPECT_EQ(Ids(edited, "Ads"), (throughFind ? std::vector<int>{2} : std::vector<int>{2, 3}));
      EXPECT_EQ(Ids(other, "Global"), std::vector<int>{1}) << editCopy << throughFind;
      EXPECT_EQ(Ids(other, "Ads"), std::vector<int>{2}) << editCopy << throughFind;
    }
  }
}

// A plug-in walks the event's categories and edits each list as it goes
// (freed entries would show under ASan).
TEST(CategoryMapTest, EditingEachCategoryWhileWalkingASharedCopy) {
  const Map hub = TwoCategories();
  Map event = hub;
  // The first Find separates `event` from `hub` in mid-loop, yet the range and `category` must
  // stay valid to the end.
  for (const auto& [category, unused] : event.entries()) event.Find(category)->clear();
  EXPECT_TRUE(Ids(event, "Global").empty());
  EXPECT_TRUE(Ids(event, "Ads").empty());
  EXPECT_EQ(Ids(hub, "Global"), std::vector<int>{1});
  EXPECT_EQ(Ids(hub, "Ads"), std::vector<int>{2});
}

TEST(CategoryMapTest, AMissingCategoryIsNullAndAnEmptyMapHasNoEntries) {
  Map map;
  EXPECT_TRUE(map.empty());
  // Looking up a missing category must not create it, so entries() is still empty afterwards.
  EXPECT_EQ(map.Find("Global"), nullptr);
  EXPECT_TRUE(map.entries().empty());
  map.GetOrAdd("Global");
  EXPECT_FALSE(map.empty());
  EXPECT_NE(std::as_const(map).Find("Global"), nullptr);
  EXPECT_EQ(map.Find("Ads"), nullptr);
}

}  // namespace
}  // namespace Calmorren::Analytics
