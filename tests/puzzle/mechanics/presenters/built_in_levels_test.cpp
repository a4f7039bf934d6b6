#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mechanics_level_fixture.h"
#include "puzzle/model/bottle_orders_model.h"

namespace puzzle {
namespace {

constexpr int kLevelCount = 150;

nlohmann::ordered_json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::ordered_json::parse(in);
}

// Each built-in level, mechanics included, played along its stored solution
// by taps, to a single win with every queue drained.
class BuiltInLevelTest : public testing::MechanicsLevelFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Waits until both bottles can take part, then taps them; false when they
  // never could.
  bool TryPour(int from, int to) {
    const auto ready = [&] {
      const auto source = bottles_->TryGetValue(from);
      const auto destination = bottles_->TryGetValue(to);
      return source && destination && source->IsAvailableForPop() && destination->IsAvailableForPush() &&
             Tappable(from) && Tappable(to);
    };
    for (int frame = 0; frame < 600 && !ready(); ++frame) Step();
    if (!ready()) {
      const auto source = bottles_->TryGetValue(from);
      const auto destination = bottles_->TryGetValue(to);
      ADD_FAILURE() << "source "
                    << (source ? source->ToString() + " pop " + source->BlockerForPop().ToString() : "gone")
                    << "\ndestination "
                    << (destination ? destination->ToString() + " push " + destination->BlockerForPush().ToString()
                                    : "gone");
      return false;
    }
    // A press and a release each, as a player's taps. The destination can
    // become busy while the source is picked up (a fill queued earlier
    // starts); a tap on it then would be refused, so it is awaited again.
    Tap(from);
    Step(2);
    for (int frame = 0; frame < 600 && !ready(); ++frame) Step();
    const std::size_t layers = bottles_->TryGetValue(from)->Colors().size();
    const bool hiddenTop = layers > 0 && bottles_->TryGetValue(from)->Colors().back().IsHidden;
    Tap(to);
    Step(2);
    // The model pours on the tap.
    const auto source = bottles_->TryGetValue(from);
    if (source && source->Colors().size() == layers && !hiddenTop) {
      ADD_FAILURE() << "the pour " << from << " -> " << to << " was refused";
      return false;
    }
    return true;
  }
  // The bottle's tap area is switched on.
  [[nodiscard]] bool Tappable(int index) const {
    const auto presenter = presenters_->TryGetValue(index);
    const RegularBottleView* view = presenter ? presenter->View() : nullptr;
    return view != nullptr && view->ClickHandler && view->ClickHandler->activeInHierarchy();
  }
};

TEST_P(BuiltInLevelTest, StoredSolutionWins) {
  const int number = GetParam();
  const std::filesystem::path levels = std::filesystem::path(GLIMO_SOURCE_DIR) / "assets" / "Levels";
  const auto record = ReadJson(levels / ("Level_" + std::to_string(number) + ".asset")).at("Data");
  const auto solution = ReadJson(levels / "solutions" / ("Level_" + std::to_string(number) + ".solution.json"));
  Open(record);
  for (const auto& move : solution.at("moves"))
    ASSERT_TRUE(TryPour(move.at(0).get<int>(), move.at(1).get<int>())) << "move " << move.dump();
  StepUntil([this] { return wins_ > 0; }, 60);
  EXPECT_EQ(wins_, 1);
  EXPECT_FALSE(tasks_->IsAnyRunning());
  if (const auto orders = levelScope_->TryResolve<BottleOrdersModel>()) {
    EXPECT_FALSE(orders->OrdersSource().IsAny()) << "every order served";
    for (const auto& slot : orders->GetSlots())
      if (slot->IsAvailable()) EXPECT_LT(slot->ColorId(), 0);
  }
  // No animation or presenter token is left on any bottle.
  for (const auto& [index, bottle] : *bottles_) {
    const auto presenter = presenters_->TryGetValue(index);
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(bottle->BlockerForPop().Contains(presenter->OwnerToken())) << index;
    EXPECT_FALSE(bottle->BlockerForPush().Contains(presenter->OwnerToken())) << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltInLevelTest, ::testing::Range(1, kLevelCount + 1));

}  // namespace
}  // namespace puzzle
