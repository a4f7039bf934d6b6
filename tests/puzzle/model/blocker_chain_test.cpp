/*
 * Checks a chain of blocking tokens that reads as true while it holds at least one, raising
 * Blocked when the first arrives and Unblocked when the last is released. The fixture logs both
 * events to events_, so tests can compare the exact sequence.
 */
#include "puzzle/model/blocker_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace puzzle {
namespace {

class BlockerChainTest : public ::testing::Test {
 protected:
  BlockerChainTest() {
    chain_.Blocked.Listen([this] { events_.push_back("blocked"); });
    chain_.Unblocked.Listen([this] { events_.push_back("unblocked"); });
  }
  BlockerChain chain_;
  std::vector<std::string> events_;
};

TEST_F(BlockerChainTest, BlockedOnFirstTokenUnblockedOnLast) {
  chain_.BlockBy("A");
  chain_.BlockBy("B");
  chain_.UnblockBy("A");
  EXPECT_TRUE(chain_);
  chain_.UnblockBy("B");
  EXPECT_FALSE(chain_);
  EXPECT_EQ(events_, (std::vector<std::string>{"blocked", "unblocked"}));
}

TEST_F(BlockerChainTest, ClearRaisesNothingAndUnblocks) {
  chain_.BlockBy("A");
  events_.clear();
  chain_.ClearBlockers();
  EXPECT_FALSE(chain_);
  EXPECT_TRUE(events_.empty());
  chain_.BlockBy("A");
  EXPECT_EQ(events_, std::vector<std::string>{"blocked"});
}

// Tokens are held once, not counted: A is added twice, from a literal and from a std::string, and
// one UnblockBy frees the chain.
TEST_F(BlockerChainTest, DuplicateAndAbsentTokensChangeNothing) {
  chain_.UnblockBy("A");
  chain_.BlockBy("A");
  chain_.BlockBy(std::string("A"));
  chain_.UnblockBy("B");
  EXPECT_TRUE(chain_);
  chain_.UnblockBy("A");
  EXPECT_FALSE(chain_);
  EXPECT_EQ(events_, (std::vector<std::string>{"blocked", "unblocked"}));
}

TEST_F(BlockerChainTest, OwnerTokensCompareByIdentity) {
  int first = 0;
  int second = 0;
  // The pointer decides and the label does not: &second with the same label releases nothing, nor
  // does the plain text token, while &first under another label does.
  chain_.BlockBy(BlockerToken::Owner(&first, "Presenter"));
  chain_.UnblockBy(BlockerToken::Owner(&second, "Presenter"));
  chain_.UnblockBy("Presenter");
  EXPECT_TRUE(chain_);
  chain_.UnblockBy(BlockerToken::Owner(&first, "other label"));
  EXPECT_FALSE(chain_);
}

TEST_F(BlockerChainTest, ToStringListsTokensInOrder) {
  EXPECT_EQ(chain_.ToString(), "No blockers");
  chain_.BlockBy("NEED_FILL");
  chain_.BlockBy("COMPLETED_BOTTLE");
  EXPECT_EQ(chain_.ToString(), "Blocked by:\n0 : NEED_FILL\nBlocked by:\n1 : COMPLETED_BOTTLE");
  chain_.ClearBlockers();
  EXPECT_EQ(chain_.ToString(), "No blockers");
}

}  // namespace
}  // namespace puzzle
