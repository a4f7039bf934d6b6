#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"

namespace puzzle {

// One reason a bottle (or power-up) is out of play: either a fixed text,
// compared by its characters, or an owner object, compared by identity.
class BlockerToken {
 public:
  // A text token ("NEED_FILL", "COMPLETED_BOTTLE", ...).
  BlockerToken(std::string text) : text_(std::move(text)) {}  // NOLINT: implicit on purpose
  BlockerToken(const char* text) : text_(text) {}             // NOLINT
  // An owner token; `label` is only its text form for debug lines.
  static BlockerToken Owner(const void* owner, std::string label) { return BlockerToken(owner, std::move(label)); }

  [[nodiscard]] const std::string& ToString() const { return text_; }
  [[nodiscard]] bool IsOwner() const { return owner_ != nullptr; }
  bool operator==(const BlockerToken& other) const {
    if (owner_ != nullptr || other.owner_ != nullptr) return owner_ == other.owner_;
    return text_ == other.text_;
  }

 private:
  BlockerToken(const void* owner, std::string label) : owner_(owner), text_(std::move(label)) {}

  const void* owner_ = nullptr;
  std::string text_;
};

// A set of blocker tokens: while it holds any, the guarded action is forbidden.
class BlockerChain {
 public:
  BlockerChain() = default;
  BlockerChain(const BlockerChain&) = delete;
  BlockerChain& operator=(const BlockerChain&) = delete;

  // Raises Blocked first when the set was empty; a token already present
  // changes nothing.
  void BlockBy(const BlockerToken& blocker);
  // Raises Unblocked when removing the token emptied the set.
  void UnblockBy(const BlockerToken& blocker);
  // Drops every token without raising anything.
  void ClearBlockers() { blockers_.reset(); }

  [[nodiscard]] bool IsBlocked() const { return blockers_ && !blockers_->empty(); }
  explicit operator bool() const { return IsBlocked(); }
  [[nodiscard]] bool Contains(const BlockerToken& blocker) const;
  [[nodiscard]] std::string ToString() const;

  engine::Event<> Blocked;
  engine::Event<> Unblocked;

 private:
  // Absent until the first BlockBy; kept in insertion order.
  std::optional<std::vector<BlockerToken>> blockers_;
};

}  // namespace puzzle
