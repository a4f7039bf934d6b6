#pragma once

namespace meta {

// A screen's lives counter with its refill countdown.
class LivesWidget {
 public:
  virtual ~LivesWidget() = default;
};

// Keeps one lives widget on the lives and their countdowns.
class LivesWidgetPresenter {
 public:
  virtual ~LivesWidgetPresenter() = default;
  // Binds the widget (null: none) and shows the lives.
  virtual void Enter(LivesWidget* widget) = 0;
  virtual void Exit() = 0;
};

}  // namespace meta
