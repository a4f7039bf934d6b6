#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/ui/canvas.h"
#include "platform/debugsheet/debug_page.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace platform::debugsheet {

enum class DrawerState { Closed, FullyOpen };

// Desktop stand-in of the debug-sheet menu package: a drawer sliding in
// from the right over the game, holding a stack of pages whose rows the
// tester taps, switches, slides and types into. Its canvas starts
// disabled; nothing is drawn until the owner enables it.
class DebugSheet final : public engine::ComponentBase<DebugSheet> {
 public:
  // How long the drawer takes between closed and fully open.
  static constexpr double kAnimationSeconds = 0.25;

  DebugSheet() = default;
  // A copy starts closed, with no pages.
  DebugSheet(const DebugSheet& other) : ComponentBase(other), canvas(other.canvas) {}

  engine::Canvas* canvas = nullptr;

  // The drawer's progress: its minimum (0) is closed, 1 fully open.
  [[nodiscard]] float Progress() const { return progress_; }
  [[nodiscard]] static float MinProgress() { return 0; }
  // The drawer controller: moves towards `state` over kAnimationSeconds.
  void AnimateTo(DrawerState state);
  // Closes the drawer.
  void Hide() { AnimateTo(DrawerState::Closed); }

  // The page the stack starts with, made on first use.
  DefaultDebugPage& GetOrCreateInitialPage();
  [[nodiscard]] int PageCount() const { return static_cast<int>(pages_.size()); }
  [[nodiscard]] DebugPageBase* CurrentPage() const { return pages_.empty() ? nullptr : pages_.back().get(); }
  // Opens `page` on top and starts its Initialize.
  void PushPage(std::unique_ptr<DebugPageBase> page);
  // Pops the top `count` pages at once, without animation, never the first.
  void PopPages(int count);

  void Update() override;
  void LateUpdate() override;

 protected:
  void RemapReferences(const engine::CloneMap& map) override { canvas = map(canvas); }

 private:
  void Watch(DebugPageBase& page);
  void Redraw();
  void Place();

  std::vector<std::unique_ptr<DebugPageBase>> pages_;
  engine::Subscription pageChanged_;
  float progress_ = 0;
  float target_ = 0;
  bool dirty_ = true;
  // The first row drawn, when the page has more than a screenful.
  std::size_t firstRow_ = 0;
  engine::GameObject* panel_ = nullptr;
  engine::GameObject* shade_ = nullptr;
  engine::GameObject* content_ = nullptr;
};

// The run's sheet: a persistent object with its canvas, disabled.
DebugSheet& CreateDebugSheet();

}  // namespace platform::debugsheet
